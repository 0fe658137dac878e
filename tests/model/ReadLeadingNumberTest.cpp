#include "model/ReadLeadingNumber.h"

#include "support/Utf8.h"

#include <gtest/gtest.h>

using model::Number;
using model::readLeadingNumber;

namespace {

struct Case {
    const char16_t* text;
    Number value;
};

TEST(ReadLeadingNumber, ReadsEveryFormOfTheRule) {
    const Case cases[] = {
        {u"07", 7},
        {u" 5", 5},
        {u"1 2", 12},
        {u"\t1\n2", 12},
        {u"1.5", Number(3, 2)},
        {u"1,5", 1},
        {u".5", Number(1, 2)},
        {u"0.50", Number(1, 2)},
        {u"-3", -3},
        {u"+4", 4},
        {u"- 3", -3},
        {u"ab", 0},
        {u"", 0},
        {u".", 0},
        {u"-", 0},
        {u"1e1", 10},
        {u"1E2", 100},
        {u"1e-1", Number(1, 10)},
        {u"1e+2", 100},
        {u"1e", 1},
        {u"2e-", 2},
        {u"1.5.3", Number(3, 2)},
        {u"12-5", 12},
        {u"5-", 5},
        {u"&HFF", 255},
        {u"&hff", 255},
        {u"&O17", 15},
        {u"&H", 0},
        {u"&X1", 0},
        {u"e5", 0},
        {u"1.25", Number(5, 4)},
        {u".125", Number(1, 8)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readLeadingNumber(c.text), c.value) << utf8(c.text);
}

TEST(ReadLeadingNumber, HugeExponentsAreExactAndSaturateOnlyFarBeyondAnyField) {
    Number nine = 9;
    EXPECT_EQ(readLeadingNumber(u"9e99"),
              nine * Number(boost::multiprecision::pow(model::Integer(10), 99)));
    EXPECT_EQ(readLeadingNumber(u"1e-9"),
              Number(1, boost::multiprecision::pow(model::Integer(10), 9)));
    EXPECT_EQ(readLeadingNumber(u"1e99999999999"), readLeadingNumber(u"1e999"));
}

TEST(DecimalText, IsTheShortestExactForm) {
    const std::pair<Number, const char16_t*> cases[] = {
        {2, u"2"},
        {Number(3, 2), u"1.5"},
        {Number(1, 2), u"0.5"},
        {Number(5, 4), u"1.25"},
        {Number(25, 2), u"12.5"},
        {Number(-1, 2), u"-0.5"},
        {0, u"0"},
        {Number(1, 1000), u"0.001"},
        {Number(-7, 4), u"-1.75"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(utf8(model::canonicalText(value)), utf8(text));
}

} // namespace
