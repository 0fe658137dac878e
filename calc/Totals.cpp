#include "Totals.h"

#include "model/LanguageTexts.h"

namespace calc {

using model::Number;

namespace {

void carryInto(Number& from, Number& into, int unit) {
    if (from < unit)
        return;
    Number carried = model::floorOf(from / unit);
    from -= carried * unit;
    into += carried;
}

} // namespace

model::YmdDuration sumResults(const model::Worksheet& sheet, model::Field resultField) {
    model::YmdDuration sum;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        model::YmdDuration part = model::readResultText(sheet.text(resultField, i));
        sum.years += part.years;
        sum.months += part.months;
        sum.days += part.days;
    }
    carryInto(sum.days, sum.months, model::daysPerMonth);
    carryInto(sum.months, sum.years, model::monthsPerYear);
    return sum;
}

model::Text totalText(const model::YmdDuration& total, model::UiLanguage language) {
    const model::LanguageTexts& words = model::languageTexts(language);
    return model::paddedNumberText(total.years) + words.totalYears +
           model::paddedNumberText(total.months) + words.totalMonths +
           model::paddedNumberText(total.days) + words.totalDays;
}

} // namespace calc
