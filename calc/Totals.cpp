#include "Totals.h"

namespace calc {

using model::Number;

namespace {

struct TotalWords {
    const char16_t* years;
    const char16_t* months;
    const char16_t* days;
};

// The Ukrainian words keep the Latin i of the original texts; only "днів"
// has the Cyrillic one.
constexpr TotalWords russianWords{u" лет           ", u" месяцев  ", u" дней"};
constexpr TotalWords ukrainianWords{u" рок\u0069в         ", u" м\u0069сяц\u0069в  ",
                                    u" дн\u0456в"};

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
    const TotalWords& words =
        language == model::UiLanguage::Ukrainian ? ukrainianWords : russianWords;
    return model::paddedNumberText(total.years) + words.years +
           model::paddedNumberText(total.months) + words.months +
           model::paddedNumberText(total.days) + words.days;
}

} // namespace calc
