/*
 * Turns a duration into a day count and into dashed text, and reads such text back by position.
 */
#include "YmdDuration.h"

#include "Characters.h"
#include "ReadLeadingNumber.h"

namespace model {

Number toDays(const YmdDuration& d) {
    // 1 year, 2 months and 3 days give 360 + 60 + 3 = 423.
    return daysPerYear * d.years + daysPerMonth * d.months + d.days;
}

namespace {

void appendPadded(Text& out, const Number& v) {
    const Text text = decimalText(v);
    if (text.size() < 2)
        out += u'0';
    out += text;
}

} // namespace

Text paddedNumberText(const Number& v) {
    Text text;
    appendPadded(text, v);
    return text;
}

// Written into one text: every row calculation writes two of them.
Text formatDuration(const YmdDuration& d) {
    Text text;
    text.reserve(8);
    appendPadded(text, d.years);
    text += u'-';
    appendPadded(text, d.months);
    text += u'-';
    appendPadded(text, d.days);
    return text;
}

YmdDuration readResultText(TextView text) {
    const CharacterSlices at(text);
    // Offsets count from 0: in 05-03-12 they pick 05, 03 and 12 and step over the dashes.
    return {readLeadingNumber(at(0, 2)), readLeadingNumber(at(3, 2)), readLeadingNumber(at(6, 2))};
}

} // namespace model
