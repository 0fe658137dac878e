#include "Number.h"

#include <cassert>
#include <charconv>
#include <limits>

namespace model {

Integer floorOf(const Number& v) {
    const Integer& num = numerator(v);
    const Integer& den = denominator(v); // always positive
    Integer q = num / den;               // truncates towards zero
    if (num < 0 && q * den != num)
        --q;
    return q;
}

bool isWhole(const Number& v) { return denominator(v) == 1; }

namespace {

Text asciiToText(const std::string& s) { return Text(s.begin(), s.end()); }

} // namespace

Text decimalText(const Number& v) {
    // Whole values that fit a machine word are all a worksheet holds in
    // ordinary use; they skip the general path.
    if (isWhole(v) && abs(numerator(v)) <= std::numeric_limits<long long>::max()) {
        char buffer[24];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer,
                                       numerator(v).convert_to<long long>());
        return Text(buffer, end);
    }
    Number magnitude = abs(v);
    Integer whole = floorOf(magnitude);
    Number fraction = magnitude - Number(whole);

    // A finite decimal's denominator is 2^a * 5^b; max(a, b) digits are enough.
    Integer den = denominator(fraction);
    int decimals = 0;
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

    Text text = v < 0 ? u"-" : u"";
    text += asciiToText(whole.str());
    if (decimals > 0) {
        Integer scale = boost::multiprecision::pow(Integer(10), decimals);
        std::string digits = (numerator(fraction) * (scale / den)).str();
        text += u'.';
        text += Text(static_cast<std::size_t>(decimals) - digits.size(), u'0');
        text += asciiToText(digits);
    }
    return text;
}

} // namespace model
