#include "YmdDuration.h"

#include "Characters.h"
#include "ReadLeadingNumber.h"

namespace model {

Number toDays(const YmdDuration& d) {
    return daysPerYear * d.years + daysPerMonth * d.months + d.days;
}

YmdDuration fromDays(const Number& n) {
    YmdDuration d;
    d.years = floorOf(n / daysPerYear);
    Number rest = n - daysPerYear * d.years;
    d.months = floorOf(rest / daysPerMonth);
    d.days = rest - daysPerMonth * d.months;
    return d;
}

Text paddedNumberText(const Number& v) {
    Text text = decimalText(v);
    if (text.size() < 2)
        text.insert(text.begin(), u'0');
    return text;
}

Text formatDuration(const YmdDuration& d) {
    return paddedNumberText(d.years) + u'-' + paddedNumberText(d.months) + u'-' +
           paddedNumberText(d.days);
}

YmdDuration readResultText(TextView text) {
    const CharacterSlices at(text);
    return {readLeadingNumber(at(0, 2)), readLeadingNumber(at(3, 2)), readLeadingNumber(at(6, 2))};
}

} // namespace model
