/*
 * Holds the arithmetic, comparison, rounding down and text forms of Number to exact results where
 * 64-bit words overflow. Values around those bounds are combined in pairs by both Number and
 * Boost's rational, and the results must match. Floors and texts are checked against values worked
 * out beforehand.
 */
#include "model/Number.h"

#include "model/ReadLeadingNumber.h"
#include "support/Utf8.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using model::Integer;
using model::Number;

namespace {

// Boost's own rational, the measure the machine-word fast path is held to.
using Reference = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;

// Values on both sides of the machine-word bounds, where a step in words
// overflows and the unbounded one takes over, and values that come back.
std::vector<Reference> boundaryValues() {
    const Integer top = std::numeric_limits<std::int64_t>::max();
    // 3037000499 is the largest whole number whose square fits a signed 64-bit word; the square of
    // 3037000500 does not.
    const Integer wholes[] = {0,   1,       -1,   2,        3037000499, 3037000500,  top - 1,
                              top, top + 1, -top, -top - 1, -top - 2,   2 * top + 1, top * top};
    const Integer denominators[] = {2, 10, 3037000500, top - 1, top, top + 1};
    std::vector<Reference> values;
    for (const Integer& whole : wholes)
        values.emplace_back(whole);
    // Each denominator is put under 1, the largest word and the smallest one. Some fractions
    // cancel, as top / top does to 1.
    for (const Integer& den : denominators) {
        values.emplace_back(Integer(1), den);
        values.emplace_back(top, den);
        values.emplace_back(-top - 1, den);
    }
    return values;
}

// Passes numerator and denominator as unbounded integers, so nothing is rounded on the way.
Number exactly(const Reference& r) {
    return Number(numerator(r), denominator(r));
}

TEST(Number, StaysExactAcrossTheMachineWordBounds) {
    const std::vector<Reference> values = boundaryValues();
    for (const Reference& x : values) {
        const Number a = exactly(x);
        EXPECT_EQ(-a, exactly(-x)) << x;
        for (const Reference& y : values) {
            SCOPED_TRACE(x.str() + " and " + y.str());
            const Number b = exactly(y);
            EXPECT_EQ(a + b, exactly(x + y));
            EXPECT_EQ(a - b, exactly(x - y));
            EXPECT_EQ(a * b, exactly(x * y));
            // Boost's rational throws on a division by zero.
            if (y != 0) {
                EXPECT_EQ(a / b, exactly(x / y));
            }
            EXPECT_EQ(a < b, x < y);
            EXPECT_EQ(a == b, x == y);
        }
    }
}

TEST(Number, FloorAndWholenessAtTheWordBounds) {
    const Integer top = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(floorOf(Number(-top - 1, 2)), Number(-(top + 1) / 2));
    // top is odd, so -top / 2 lies one half above -2^62 and its floor is -2^62, the same as for
    // -top - 1.
    EXPECT_EQ(floorOf(Number(-top, 2)), Number(-(top + 1) / 2));
    EXPECT_EQ(floorOf(Number(top, 2)), Number(top / 2));
    EXPECT_EQ(floorOf(Number(-2 * top - 3, 2)), Number(-top - 2));
    EXPECT_EQ(floorOf(Number(2 * top + 3, 2)), Number(top + 1));
    EXPECT_TRUE(isWhole(Number(top + 1)));
    EXPECT_FALSE(isWhole(Number(top + 2, 2 * top + 2)));
    EXPECT_TRUE(isWhole(Number(2 * top + 2, top + 1)));
}

TEST(Number, TextsAroundTheWordBoundsReadAndWriteBackExactly) {
    // Among the fractions, the denominator 10^18 still fits a word and 10^19 no longer does.
    for (const char16_t* text :
         {u"9223372036854775807", u"9223372036854775808", u"-9223372036854775808",
          u"-9223372036854775809", u"18446744073709551616", u"0.000000000000000001",
          u"0.0000000000000000001", u"922337203685477580.7", u"-92233720368547758.08",
          u"1.000000000000000000001", u"123456789012345678901234567890.5"})
        EXPECT_EQ(utf8(model::decimalText(model::readLeadingNumber(text))), utf8(text));
    // 8 * 16^15 and 8^21 are both 2^63, one past the largest word.
    const Integer twoTo63 = Integer(1) << 63;
    EXPECT_EQ(model::readLeadingNumber(u"&H8000000000000000"), Number(twoTo63));
    EXPECT_EQ(model::readLeadingNumber(u"&H10000000000000000"), Number(2 * twoTo63));
    EXPECT_EQ(model::readLeadingNumber(u"&O1000000000000000000000"), Number(twoTo63));
}

} // namespace
