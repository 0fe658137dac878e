/*
 * Checks how the start of a text is read as an exact number, and how a number is written as text.
 * The reader takes as much as forms a number and ignores the rest; text that starts with none
 * gives 0. Values are compared as exact fractions, so 1e-1 must be one tenth and not the nearest
 * double.
 */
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
    // Blanks, tabs and line breaks are skipped even between digits, a comma ends the number, and
    // an exponent without digits is dropped, so 2e- is 2.
    const Case cases[] = {
        {u"07", Number(7)},       {u" 5", Number(5)},      {u"1 2", Number(12)},
        {u"\t1\n2", Number(12)},  {u"1.5", Number(3, 2)},  {u"1,5", Number(1)},
        {u".5", Number(1, 2)},    {u"0.50", Number(1, 2)}, {u"-3", Number(-3)},
        {u"+4", Number(4)},       {u"- 3", Number(-3)},    {u"ab", Number(0)},
        {u"", Number(0)},         {u".", Number(0)},       {u"-", Number(0)},
        {u"1e1", Number(10)},     {u"1E2", Number(100)},   {u"1e-1", Number(1, 10)},
        {u"1e+2", Number(100)},   {u"1e", Number(1)},      {u"2e-", Number(2)},
        {u"1.5.3", Number(3, 2)}, {u"12-5", Number(12)},   {u"5-", Number(5)},
        {u"&HFF", Number(255)},   {u"&hff", Number(255)},  {u"&O17", Number(15)},
        {u"&H", Number(0)},       {u"&X1", Number(0)},     {u"e5", Number(0)},
        {u"1.25", Number(5, 4)},  {u".125", Number(1, 8)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readLeadingNumber(c.text), c.value) << utf8(c.text);
}

TEST(ReadLeadingNumber, HugeExponentsAreExactAndSaturateOnlyFarBeyondAnyField) {
    const Number nine(9);
    EXPECT_EQ(readLeadingNumber(u"9e99"),
              nine * Number(boost::multiprecision::pow(model::Integer(10), 99)));
    EXPECT_EQ(readLeadingNumber(u"1e-9"),
              Number(1, boost::multiprecision::pow(model::Integer(10), 9)));
    // Both exponents give the same value, so the power of ten need not grow to a hundred billion
    // digits.
    EXPECT_EQ(readLeadingNumber(u"1e99999999999"), readLeadingNumber(u"1e999"));
}

TEST(DecimalText, IsTheShortestExactForm) {
    const std::pair<Number, const char16_t*> cases[] = {
        {Number(2), u"2"},       {Number(3, 2), u"1.5"},      {Number(1, 2), u"0.5"},
        {Number(5, 4), u"1.25"}, {Number(25, 2), u"12.5"},    {Number(-1, 2), u"-0.5"},
        {Number(0), u"0"},       {Number(1, 1000), u"0.001"}, {Number(-7, 4), u"-1.75"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(utf8(model::canonicalText(value)), utf8(text));
}

} // namespace
