#include "ReadLeadingNumber.h"

#include <cstdint>
#include <optional>

namespace model {

namespace {

// Walks the text, passing over the characters that never count.
class Reader {
public:
    explicit Reader(TextView text) : text_(text) {}

    std::optional<char16_t> peek() {
        while (pos_ < text_.size() && isSkipped(text_[pos_]))
            ++pos_;
        if (pos_ == text_.size())
            return std::nullopt;
        return text_[pos_];
    }
    void advance() { ++pos_; }

    bool take(char16_t c) {
        if (peek() != c)
            return false;
        advance();
        return true;
    }
    bool takeEither(char16_t a, char16_t b) { return take(a) || take(b); }

    std::optional<int> digitValue(int base) {
        std::optional<char16_t> c = peek();
        if (!c)
            return std::nullopt;
        int value = -1;
        if (*c >= u'0' && *c <= u'9')
            value = *c - u'0';
        else if (*c >= u'a' && *c <= u'f')
            value = *c - u'a' + 10;
        else if (*c >= u'A' && *c <= u'F')
            value = *c - u'A' + 10;
        if (value < 0 || value >= base)
            return std::nullopt;
        return value;
    }

private:
    static bool isSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    TextView text_;
    std::size_t pos_ = 0;
};

// Decimal digits gathered in a machine word while they fit, which is every
// field of a worksheet; longer runs go on in an unbounded integer.
class Mantissa {
public:
    void append(int digit) {
        any_ = true;
        if (!spilled_ && small_ < wordLimit) {
            small_ = small_ * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        if (!spilled_) {
            large_ = small_;
            spilled_ = true;
        }
        large_ = large_ * 10 + digit;
    }
    bool anyDigit() const { return any_; }
    Integer value() const { return spilled_ ? large_ : Integer(small_); }

private:
    static constexpr std::uint64_t wordLimit = 100'000'000'000'000'000; // 10^17
    std::uint64_t small_ = 0;
    Integer large_;
    bool spilled_ = false;
    bool any_ = false;
};

Integer readRadixInteger(Reader& in, int base) {
    Integer value = 0;
    while (std::optional<int> digit = in.digitValue(base)) {
        value = value * base + *digit;
        in.advance();
    }
    return value;
}

} // namespace

Number readLeadingNumber(TextView text) {
    Reader in(text);
    if (in.take(u'&')) {
        if (in.takeEither(u'H', u'h'))
            return Number(readRadixInteger(in, 16));
        if (in.takeEither(u'O', u'o'))
            return Number(readRadixInteger(in, 8));
        return 0;
    }

    const bool negative = in.take(u'-');
    if (!negative)
        in.take(u'+');

    Mantissa mantissa;
    int decimals = 0;
    while (std::optional<int> digit = in.digitValue(10)) {
        mantissa.append(*digit);
        in.advance();
    }
    if (in.take(u'.')) {
        while (std::optional<int> digit = in.digitValue(10)) {
            mantissa.append(*digit);
            ++decimals;
            in.advance();
        }
    }
    if (!mantissa.anyDigit())
        return 0;

    int exponent = 0;
    if (in.takeEither(u'E', u'e')) {
        const bool negativeExponent = in.take(u'-');
        if (!negativeExponent)
            in.take(u'+');
        while (std::optional<int> digit = in.digitValue(10)) {
            exponent = std::min(exponent * 10 + *digit, maxExponent);
            in.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    const int scale = exponent - decimals;
    Number value(mantissa.value());
    if (scale > 0)
        value *= Number(boost::multiprecision::pow(Integer(10), scale));
    else if (scale < 0)
        value /= Number(boost::multiprecision::pow(Integer(10), -scale));
    return negative ? Number(-value) : value;
}

} // namespace model
