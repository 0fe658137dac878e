#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

namespace model {

// Expression templates are off: every operation yields a plain value, safe to
// keep in `auto` and in either branch of `?:`.
using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                              boost::multiprecision::et_off>;

// The steps fraction arithmetic is made of, for the two integer types it runs
// on: a machine word, where each step reports whether its result fits, and
// Integer, where every one does.
inline bool checkedAdd(std::int64_t a, std::int64_t b, std::int64_t& r) {
    return !__builtin_add_overflow(a, b, &r);
}
inline bool checkedSubtract(std::int64_t a, std::int64_t b, std::int64_t& r) {
    return !__builtin_sub_overflow(a, b, &r);
}
inline bool checkedMultiply(std::int64_t a, std::int64_t b, std::int64_t& r) {
    return !__builtin_mul_overflow(a, b, &r);
}
inline bool checkedNegate(std::int64_t a, std::int64_t& r) {
    return !__builtin_sub_overflow(std::int64_t{0}, a, &r);
}

inline bool checkedAdd(const Integer& a, const Integer& b, Integer& r) {
    r = a + b;
    return true;
}
inline bool checkedSubtract(const Integer& a, const Integer& b, Integer& r) {
    r = a - b;
    return true;
}
inline bool checkedMultiply(const Integer& a, const Integer& b, Integer& r) {
    r = a * b;
    return true;
}
inline bool checkedNegate(const Integer& a, Integer& r) {
    r = -a;
    return true;
}

// gcd(|a|, b) for b > 0: never above b, so it fits.
inline std::int64_t commonDivisor(std::int64_t a, std::int64_t b) {
    const std::uint64_t magnitude =
        a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    return static_cast<std::int64_t>(std::gcd(magnitude, static_cast<std::uint64_t>(b)));
}

// gcd(|a|, b) for b > 0. Boost's gcd takes a step per bit of the larger
// value; one remainder first brings it down to the size of the smaller.
inline Integer commonDivisor(const Integer& a, const Integer& b) {
    Integer larger = abs(a);
    Integer smaller = b;
    if (larger < smaller)
        std::swap(larger, smaller);
    if (smaller == 0)
        return larger;
    return gcd(smaller, Integer(larger % smaller));
}

// A fraction in lowest terms with a positive denominator. The operations
// give nothing when a result, or a step towards it, does not fit Int (or for
// a zero divisor); the caller then goes on in Integer. They are inline: in
// words they are the whole cost of ordinary arithmetic.
template <class Int> struct Fraction {
    Int num = 0;
    Int den = 1;

    bool isWhole() const { return den == 1; }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

using WordFraction = Fraction<std::int64_t>;

// num / den in lowest terms; nothing for den == 0.
template <class Int> inline std::optional<Fraction<Int>> reducedFraction(Int num, Int den) {
    if (den == 0)
        return std::nullopt;
    if (den < 0 && !(checkedNegate(num, num) && checkedNegate(den, den)))
        return std::nullopt;
    const Int common = commonDivisor(num, den);
    return Fraction<Int>{num / common, den / common};
}

template <class Int> inline std::optional<Fraction<Int>> negated(const Fraction<Int>& a) {
    Fraction<Int> r{0, a.den};
    if (!checkedNegate(a.num, r.num))
        return std::nullopt;
    return r;
}

template <class Int>
inline std::optional<Fraction<Int>> sum(const Fraction<Int>& a, const Fraction<Int>& b) {
    Fraction<Int> r;
    if (a.isWhole() && b.isWhole()) {
        if (!checkedAdd(a.num, b.num, r.num))
            return std::nullopt;
        return r;
    }
    // With g = gcd(a.den, b.den) the numerator shares with the denominator
    // only factors of g (Knuth), so the steps stay small.
    const Int g = commonDivisor(a.den, b.den);
    const Int aScale = b.den / g;
    const Int bScale = a.den / g;
    Int aPart, bPart;
    if (!checkedMultiply(a.num, aScale, aPart) || !checkedMultiply(b.num, bScale, bPart) ||
        !checkedAdd(aPart, bPart, r.num) || !checkedMultiply(a.den, aScale, r.den))
        return std::nullopt;
    const Int common = commonDivisor(r.num, g);
    return Fraction<Int>{r.num / common, r.den / common};
}

template <class Int>
inline std::optional<Fraction<Int>> difference(const Fraction<Int>& a, const Fraction<Int>& b) {
    if (a.isWhole() && b.isWhole()) {
        Fraction<Int> r;
        if (!checkedSubtract(a.num, b.num, r.num))
            return std::nullopt;
        return r;
    }
    if (std::optional<Fraction<Int>> minusB = negated(b))
        return sum(a, *minusB);
    return std::nullopt;
}

template <class Int>
inline std::optional<Fraction<Int>> product(const Fraction<Int>& a, const Fraction<Int>& b) {
    Fraction<Int> r;
    if (a.isWhole() && b.isWhole()) {
        if (!checkedMultiply(a.num, b.num, r.num))
            return std::nullopt;
        return r;
    }
    // Cancelling crosswise first leaves the product in lowest terms.
    const Int aNumBDen = commonDivisor(a.num, b.den);
    const Int bNumADen = commonDivisor(b.num, a.den);
    if (!checkedMultiply(a.num / aNumBDen, b.num / bNumADen, r.num) ||
        !checkedMultiply(a.den / bNumADen, b.den / aNumBDen, r.den))
        return std::nullopt;
    return r;
}

template <class Int>
inline std::optional<Fraction<Int>> quotient(const Fraction<Int>& a, const Fraction<Int>& b) {
    if (b.num == 0)
        return std::nullopt;
    if (b.num > 0)
        return product(a, Fraction<Int>{b.den, b.num});
    Fraction<Int> inverse;
    if (!checkedNegate(b.den, inverse.num) || !checkedNegate(b.num, inverse.den))
        return std::nullopt;
    return product(a, inverse);
}

template <class Int> inline std::strong_ordering order(const Int& a, const Int& b) {
    if (a < b)
        return std::strong_ordering::less;
    return a == b ? std::strong_ordering::equal : std::strong_ordering::greater;
}

template <class Int>
inline std::optional<std::strong_ordering> compare(const Fraction<Int>& a, const Fraction<Int>& b) {
    if (a.den == b.den)
        return order(a.num, b.num);
    Int aCross, bCross;
    if (!checkedMultiply(a.num, b.den, aCross) || !checkedMultiply(b.num, a.den, bCross))
        return std::nullopt;
    return order(aCross, bCross);
}

// Largest whole number not above a; always fits.
template <class Int> inline Int floorOf(const Fraction<Int>& a) {
    // A fraction that is not whole never divides evenly: truncation is one
    // too high for negatives.
    Int truncated = a.num / a.den;
    if (a.num < 0 && !a.isWhole())
        truncated -= 1;
    return truncated;
}

} // namespace model
