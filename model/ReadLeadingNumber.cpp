#include "ReadLeadingNumber.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace model {

namespace {

// Walks the text, passing over the characters that never count as soon as
// it reaches them. The end reads as u'\0', which no step of the rule takes
// either.
class Reader {
public:
    explicit Reader(TextView text) : next_(text.data()), end_(text.data() + text.size()) {
        skipBlanks();
    }

    char16_t peek() const { return next_ != end_ ? *next_ : u'\0'; }
    void advance() {
        ++next_;
        skipBlanks();
    }

    bool take(char16_t c) {
        if (peek() != c)
            return false;
        advance();
        return true;
    }
    bool takeEither(char16_t a, char16_t b) { return take(a) || take(b); }

    // The value of the next character as a digit of base, or -1.
    int digitValue(int base) const {
        const char16_t c = peek();
        int value = base;
        if (c >= u'0' && c <= u'9')
            value = c - u'0';
        else if (c >= u'a' && c <= u'f')
            value = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            value = c - u'A' + 10;
        return value < base ? value : -1;
    }

private:
    void skipBlanks() {
        while (next_ != end_ && isSkipped(*next_))
            ++next_;
    }
    static bool isSkipped(char16_t c) {
        return c <= u' ' && (c == u' ' || c == u'\t' || c == u'\n');
    }

    const char16_t* next_;
    const char16_t* end_;
};

// Digits gathered in a machine word while they fit, which is every field of
// a worksheet; longer runs go on in an unbounded integer.
class Digits {
public:
    explicit Digits(int base) : base_(base) {}

    // Takes every digit of the base that follows.
    void read(Reader& in) {
        for (int digit; (digit = in.digitValue(base_)) >= 0; in.advance()) {
            ++count_;
            if (!spilled_ && word_ <= wordLimit)
                word_ =
                    word_ * static_cast<std::uint64_t>(base_) + static_cast<std::uint64_t>(digit);
            else
                appendUnbounded(digit);
        }
    }
    int count() const { return count_; }
    Number value() const { return spilled_ ? Number(unbounded_) : Number(word_); }

private:
    // Leaves room for one more digit of any base up to 16.
    static constexpr std::uint64_t wordLimit = std::numeric_limits<std::uint64_t>::max() / 16 - 1;

    void appendUnbounded(int digit) {
        if (!spilled_) {
            unbounded_ = word_;
            spilled_ = true;
        }
        unbounded_ = unbounded_ * base_ + digit;
    }

    int base_;
    int count_ = 0;
    std::uint64_t word_ = 0;
    Integer unbounded_;
    bool spilled_ = false;
};

Number readRadixInteger(Reader& in, int base) {
    Digits digits(base);
    digits.read(in);
    return digits.value();
}

// 10^n, in words while it fits.
Number powerOfTen(int n) {
    if (n > 18)
        return Number(boost::multiprecision::pow(Integer(10), n));
    std::int64_t power = 1;
    while (n-- > 0)
        power *= 10;
    return Number(power);
}

// Dates and results are runs of plain digits short enough for a word; they
// need none of the rule's other steps.
std::optional<std::int64_t> readShortDigitRun(TextView text) {
    if (text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Out of line, so that a short digit run does not pay for this frame.
[[gnu::noinline]] Number readByTheRule(TextView text) {
    Reader in(text);
    if (in.take(u'&')) {
        if (in.takeEither(u'H', u'h'))
            return readRadixInteger(in, 16);
        if (in.takeEither(u'O', u'o'))
            return readRadixInteger(in, 8);
        return Number(0);
    }

    const bool negative = in.take(u'-');
    if (!negative)
        in.take(u'+');

    Digits mantissa(10);
    mantissa.read(in);
    const int wholeDigits = mantissa.count();
    if (in.take(u'.'))
        mantissa.read(in);
    if (mantissa.count() == 0)
        return Number(0);
    const int decimals = mantissa.count() - wholeDigits;

    int exponent = 0;
    if (in.takeEither(u'E', u'e')) {
        const bool negativeExponent = in.take(u'-');
        if (!negativeExponent)
            in.take(u'+');
        for (int digit; (digit = in.digitValue(10)) >= 0; in.advance())
            exponent = std::min(exponent * 10 + digit, maxExponent);
        if (negativeExponent)
            exponent = -exponent;
    }

    const int scale = exponent - decimals;
    Number value = mantissa.value();
    if (scale > 0)
        value *= powerOfTen(scale);
    else if (scale < 0)
        value /= powerOfTen(-scale);
    if (negative)
        value = -value;
    return value;
}

} // namespace

Number readLeadingNumber(TextView text) {
    if (std::optional<std::int64_t> value = readShortDigitRun(text))
        return Number(*value);
    return readByTheRule(text);
}

} // namespace model
