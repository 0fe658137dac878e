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

// The integral types that stand for whole numbers: a bool or a character
// converting to a Number is a slip, never a value.
template <typename T>
concept WholeNumber =
    std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> &&
    !std::same_as<std::remove_cv_t<T>, char> && !std::same_as<std::remove_cv_t<T>, wchar_t> &&
    !std::same_as<std::remove_cv_t<T>, char8_t> && !std::same_as<std::remove_cv_t<T>, char16_t> &&
    !std::same_as<std::remove_cv_t<T>, char32_t>;
template <typename T>
concept NotWholeNumber = std::integral<T> && !WholeNumber<T>;

// Every number read from a text is exact: a rational that neither rounds nor
// overflows. Values read from texts are finite decimals, and every step of
// the calculation keeps them so.
// A value whose numerator and denominator fit a machine word, which is all a
// worksheet holds in ordinary use, is kept and computed in words; a step that
// would overflow them goes on in Integer (see Fraction.h), and a result that
// fits comes back into words. The words are for speed alone: the steps of a
// row run 12 to 16 times faster than in Boost's rational
// (bench/NumberBench.cpp), and the fallback keeps every result exact.
class Number {
public:
    Number() = default;
    template <WholeNumber T> explicit Number(T v) {
        if constexpr (std::is_unsigned_v<T>) {
            if (v > static_cast<std::make_unsigned_t<std::int64_t>>(
                        std::numeric_limits<std::int64_t>::max())) {
                *this = Number(Integer(v));
                return;
            }
        }
        word_.num = static_cast<std::int64_t>(v);
    }
    // Without this, a bool or a character would still reach Integer's constructor.
    template <NotWholeNumber T> Number(T) = delete;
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
    // A whole number beside a Number takes part as a Number (30 * months,
    // days < 30); the conversion is spelt here once, never implied.
    template <WholeNumber T> Number& operator+=(T b) { return *this += Number(b); }
    template <WholeNumber T> Number& operator-=(T b) { return *this -= Number(b); }
    template <WholeNumber T> Number& operator*=(T b) { return *this *= Number(b); }
    template <WholeNumber T> Number& operator/=(T b) { return *this /= Number(b); }
    template <WholeNumber T> friend Number operator+(Number a, T b) { return a += Number(b); }
    template <WholeNumber T> friend Number operator-(Number a, T b) { return a -= Number(b); }
    template <WholeNumber T> friend Number operator*(Number a, T b) { return a *= Number(b); }
    template <WholeNumber T> friend Number operator/(Number a, T b) { return a /= Number(b); }
    template <WholeNumber T> friend Number operator+(T a, const Number& b) { return Number(a) + b; }
    template <WholeNumber T> friend Number operator-(T a, const Number& b) { return Number(a) - b; }
    template <WholeNumber T> friend Number operator*(T a, const Number& b) { return Number(a) * b; }
    template <WholeNumber T> friend Number operator/(T a, const Number& b) { return Number(a) / b; }
    template <WholeNumber T> friend bool operator==(const Number& a, T b) { return a == Number(b); }
    template <WholeNumber T> friend std::strong_ordering operator<=>(const Number& a, T b) {
        return a <=> Number(b);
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

// Whole numbers convert only when asked; a bool or a character never does,
// not even beside a Number in arithmetic.
template <typename T>
concept TakesPartWithNumber = requires(Number n, T v) {
    n + v;
    v* n;
    n < v;
};
static_assert(std::is_constructible_v<Number, int> && !std::is_convertible_v<int, Number>);
static_assert(std::is_constructible_v<Number, unsigned long long> && TakesPartWithNumber<int>);
static_assert(!std::is_constructible_v<Number, bool> && !TakesPartWithNumber<bool>);
static_assert(!std::is_constructible_v<Number, char> && !TakesPartWithNumber<char>);
static_assert(!std::is_constructible_v<Number, wchar_t> &&
              !std::is_constructible_v<Number, char8_t>);
static_assert(!std::is_constructible_v<Number, char16_t> && !TakesPartWithNumber<char16_t>);
static_assert(!std::is_constructible_v<Number, char32_t>);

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
