/*
 * Carries exact rationals past the machine word and writes them as decimal text. Arithmetic that
 * the header's inline word steps cannot finish arrives here, is widened to Integer fractions,
 * repeated by the same fraction templates, and passed through fromUnbounded, which returns the
 * result to words if it fits. Equality relies on that single form. The decimal writer likewise
 * tries words first and turns to Integer for long fractions.
 */
#include "Number.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

namespace {

bool fitsWord(const Integer& v) {
    return v >= std::numeric_limits<std::int64_t>::min() &&
           v <= std::numeric_limits<std::int64_t>::max();
}

std::domain_error divisionByZero() {
    return std::domain_error("division by zero");
}

} // namespace

Number::Number(const Integer& v) : Number(fromUnbounded({v, 1})) {}

Number::Number(std::int64_t numerator, std::int64_t denominator) {
    // Nothing comes back for a zero denominator, but also when a sign change overflows. The
    // Integer constructor tells them apart: it throws for zero, while the lowest int64 over -2
    // becomes 2^62 and returns to words.
    if (std::optional<WordFraction> v = reducedFraction(numerator, denominator))
        word_ = *v;
    else
        *this = Number(Integer(numerator), Integer(denominator));
}

Number::Number(const Integer& numerator, const Integer& denominator) {
    std::optional<Unbounded> v = reducedFraction(numerator, denominator);
    if (!v)
        throw divisionByZero();
    *this = fromUnbounded(*std::move(v));
}

Number Number::fromUnbounded(Unbounded v) {
    Number n;
    // Both parts must fit: 1 / 2^63 stays unbounded because of its denominator alone. The fraction
    // must already be in lowest terms.
    if (fitsWord(v.num) && fitsWord(v.den))
        n.word_ = {v.num.convert_to<std::int64_t>(), v.den.convert_to<std::int64_t>()};
    else
        n.unbounded_ = std::make_shared<const Unbounded>(std::move(v));
    return n;
}

// Either form as an unbounded fraction; a value in words is converted into spare.
const Number::Unbounded& Number::unbounded(Unbounded& spare) const {
    if (unbounded_)
        return *unbounded_;
    // The result may refer to spare, so spare has to outlive its use; two operands need two
    // spares.
    spare = {Integer(word_.num), Integer(word_.den)};
    return spare;
}

Number Number::combineUnbounded(const Number& a, const Number& b, Step step) {
    Unbounded aSpare, bSpare;
    const Unbounded& x = a.unbounded(aSpare);
    const Unbounded& y = b.unbounded(bSpare);
    std::optional<Unbounded> v;
    switch (step) {
    case Step::add:
        v = sum(x, y);
        break;
    case Step::subtract:
        v = difference(x, y);
        break;
    case Step::multiply:
        v = product(x, y);
        break;
    case Step::divide:
        v = quotient(x, y);
        break;
    }
    // In Integer only a zero divisor leaves a step without a result.
    if (!v)
        throw divisionByZero();
    return fromUnbounded(*std::move(v));
}

Number Number::negatedUnbounded() const {
    Unbounded spare;
    // Negating may bring a value back into words: 2^63 does not fit, -2^63 does.
    return fromUnbounded(*negated(unbounded(spare)));
}

// A value has one form: words and unbounded never hold the same value.
bool Number::equalUnbounded(const Number& a, const Number& b) {
    return a.unbounded_ && b.unbounded_ && *a.unbounded_ == *b.unbounded_;
}

std::strong_ordering Number::compareUnbounded(const Number& a, const Number& b) {
    Unbounded aSpare, bSpare;
    return *compare(a.unbounded(aSpare), b.unbounded(bSpare));
}

Number Number::floorOfUnbounded(const Number& v) {
    // Called only when unbounded_ is set. The floor may fit words again, as 0 does for 1 / 2^63.
    return Number(floorOf(*v.unbounded_));
}

std::ostream& operator<<(std::ostream& out, const Number& v) {
    Number::Unbounded spare;
    const Number::Unbounded& u = v.unbounded(spare);
    out << u.num;
    if (!u.isWhole())
        out << '/' << u.den;
    return out;
}

namespace {

constexpr int maxWordDecimals = 18;

// A finite decimal's denominator is 2^a * 5^b; max(a, b) digits are enough.
int decimalsOf(std::uint64_t den) {
    // For 40 = 2^3 * 5 this finds three twos and one five, so three digits: 1/40 = 0.025.
    const int twos = std::countr_zero(den);
    int fives = 0;
    for (den >>= twos; den % 5 == 0; den /= 5)
        ++fives;
    assert(den == 1 && "not a finite decimal");
    return std::max(twos, fives);
}

Text asciiToText(std::string_view s) {
    return Text(s.begin(), s.end());
}

// The form of a value in words, when its fraction has at most 18 digits: the
// digits are then computed in words as well.
std::optional<Text> wordDecimalText(WordFraction v) {
    const std::uint64_t den = static_cast<std::uint64_t>(v.den);
    const int decimals = decimalsOf(den);
    if (decimals > maxWordDecimals)
        return std::nullopt;
    // Negated as unsigned, since the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude =
        v.num < 0 ? 0 - static_cast<std::uint64_t>(v.num) : static_cast<std::uint64_t>(v.num);

    // At most 39 are used: sign, 19 whole digits, point and 18 decimals.
    char buffer[48];
    char* end = buffer;
    if (v.num < 0)
        *end++ = '-';
    end = std::to_chars(end, std::end(buffer), magnitude / den).ptr;
    if (decimals > 0) {
        std::uint64_t powerOfTen = 1;
        for (int i = 0; i < decimals; ++i)
            powerOfTen *= 10;
        // Below 10^decimals, written with its leading zeros.
        std::uint64_t digits = magnitude % den * (powerOfTen / den);
        *end++ = '.';
        // The digits are filled in from the last one backwards. For 1/40 digits is 25, and the
        // loop writes 5, 2, 0, giving 025.
        end += decimals;
        for (char* p = end; p != end - decimals; digits /= 10)
            *--p = static_cast<char>('0' + digits % 10);
    }
    return asciiToText({buffer, end});
}

Text unboundedDecimalText(const Integer& num, const Integer& den) {
    const Integer magnitude = abs(num);
    const Integer whole = magnitude / den;
    const Integer fraction = magnitude % den;

    int decimals = 0;
    // Each division accounts for one decimal; taking tens first pairs twos with fives. 40 goes to
    // 4, 2, 1: three decimals.
    for (Integer rest = den; rest != 1; ++decimals) {
        if (rest % 10 == 0)
            rest /= 10;
        else if (rest % 2 == 0)
            rest /= 2;
        else {
            assert(rest % 5 == 0 && "not a finite decimal");
            rest /= 5;
        }
    }

    Text text = num < 0 ? u"-" : u"";
    text += asciiToText(whole.str());
    if (decimals > 0) {
        const Integer scale = boost::multiprecision::pow(Integer(10), decimals);
        const std::string digits = (fraction * (scale / den)).str();
        text += u'.';
        // str() drops leading zeros, so 25 with three decimals gets one back.
        text += Text(static_cast<std::size_t>(decimals) - digits.size(), u'0');
        text += asciiToText(digits);
    }
    return text;
}

} // namespace

Text decimalText(const Number& v) {
    // Denominator 2^19 fits a word but needs 19 decimals, so it too continues in Integer.
    if (!v.unbounded_)
        if (std::optional<Text> text = wordDecimalText(v.word_))
            return *std::move(text);
    Number::Unbounded spare;
    const Number::Unbounded& u = v.unbounded(spare);
    return unboundedDecimalText(u.num, u.den);
}

} // namespace model
