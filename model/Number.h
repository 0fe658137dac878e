#pragma once

#include "Fraction.h"
#include "Text.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

namespace model {

// Every number read from a text is exact: a rational that neither rounds nor
// overflows. Values read from texts are finite decimals, and every step of
// the calculation keeps them so.
// A value whose numerator and denominator fit a machine word, which is all a
// worksheet holds in ordinary use, is kept and computed in words; a step that
// would overflow them goes on in Integer (see Fraction.h), and a result that
// fits comes back into words.
class Number {
public:
    Number() = default;
    template <std::integral T> Number(T v) {
        if constexpr (std::is_unsigned_v<T>) {
            if (v > static_cast<std::make_unsigned_t<std::int64_t>>(
                        std::numeric_limits<std::int64_t>::max())) {
                *this = Number(Integer(v));
                return;
            }
        }
        word_.num = static_cast<std::int64_t>(v);
    }
    explicit Number(const Integer& v);
    // A zero denominator throws std::domain_error, as division by zero does.
    Number(std::int64_t numerator, std::int64_t denominator);
    Number(const Integer& numerator, const Integer& denominator);

    Number& operator+=(const Number& b) { return update<sum<std::int64_t>>(b, Step::add); }
    Number& operator-=(const Number& b) {
        return update<difference<std::int64_t>>(b, Step::subtract);
    }
    Number& operator*=(const Number& b) { return update<product<std::int64_t>>(b, Step::multiply); }
    Number& operator/=(const Number& b) { return update<quotient<std::int64_t>>(b, Step::divide); }

    friend Number operator+(Number a, const Number& b) {
        a += b;
        return a;
    }
    friend Number operator-(Number a, const Number& b) {
        a -= b;
        return a;
    }
    friend Number operator*(Number a, const Number& b) {
        a *= b;
        return a;
    }
    friend Number operator/(Number a, const Number& b) {
        a /= b;
        return a;
    }
    Number operator-() const {
        if (!unbounded_)
            if (std::optional<WordFraction> v = negated(word_))
                return Number(*v);
        return negatedUnbounded();
    }

    friend bool operator==(const Number& a, const Number& b) {
        if (!a.unbounded_ && !b.unbounded_)
            return a.word_ == b.word_;
        return equalUnbounded(a, b);
    }
    friend std::strong_ordering operator<=>(const Number& a, const Number& b) {
        if (!a.unbounded_ && !b.unbounded_)
            if (std::optional<std::strong_ordering> order = compare(a.word_, b.word_))
                return *order;
        return compareUnbounded(a, b);
    }

    // "3/2", as a test failure shows it.
    friend std::ostream& operator<<(std::ostream& out, const Number& v);

    // Largest whole number not above v.
    friend Number floorOf(const Number& v) {
        if (!v.unbounded_)
            return Number(WordFraction{floorOf(v.word_), 1});
        return floorOfUnbounded(v);
    }
    friend bool isWhole(const Number& v) {
        return v.unbounded_ ? v.unbounded_->isWhole() : v.word_.isWhole();
    }
    friend Text decimalText(const Number& v);

private:
    using Unbounded = Fraction<Integer>;
    enum class Step { add, subtract, multiply, divide };

    explicit Number(WordFraction v) : word_(v) {}

    // The step in words when both values and the result fit them.
    template <std::optional<WordFraction> (*wordStep)(const WordFraction&, const WordFraction&)>
    Number& update(const Number& b, Step step) {
        if (!unbounded_ && !b.unbounded_)
            if (std::optional<WordFraction> v = wordStep(word_, b.word_)) {
                word_ = *v;
                return *this;
            }
        return *this = combineUnbounded(*this, b, step);
    }

    // The paths through Integer, out of line: rarely taken.
    static Number fromUnbounded(Unbounded v);
    const Unbounded& unbounded(Unbounded& spare) const;
    static Number combineUnbounded(const Number& a, const Number& b, Step step);
    Number negatedUnbounded() const;
    static bool equalUnbounded(const Number& a, const Number& b);
    static std::strong_ordering compareUnbounded(const Number& a, const Number& b);
    static Number floorOfUnbounded(const Number& v);

    WordFraction word_;
    // Set exactly when the value does not fit word_, so each value has one form.
    std::shared_ptr<const Unbounded> unbounded_;
};

Number floorOf(const Number& v);
bool isWhole(const Number& v);

// Shortest exact decimal form: "-" for negatives, "0" before the point below
// one, no trailing zeros in the fraction. v must be a finite decimal.
Text decimalText(const Number& v);

// The canonical text of a coefficient value (2, 0.5, 1.25, -0.5): the row
// calculation chooses its method by its length.
inline Text canonicalText(const Number& k) {
    return decimalText(k);
}

} // namespace model
