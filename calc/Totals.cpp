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

// Adds whole parts as integers, which is all the totals see in ordinary use;
// only a typed fraction takes the slower rational sum.
class PartSum {
public:
    void add(const Number& v) {
        if (model::isWhole(v))
            whole_ += numerator(v);
        else
            fraction_ += v;
    }
    Number value() const { return Number(whole_) + fraction_; }

private:
    model::Integer whole_ = 0;
    Number fraction_ = 0;
};

void carryInto(Number& from, Number& into, int unit) {
    if (from < unit)
        return;
    Number carried = Number(model::floorOf(from / unit));
    from -= carried * unit;
    into += carried;
}

} // namespace

model::YmdDuration sumResults(const model::Worksheet& sheet, model::Field resultField) {
    PartSum years, months, days;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        model::YmdDuration part = model::readResultText(sheet.text(resultField, i));
        years.add(part.years);
        months.add(part.months);
        days.add(part.days);
    }
    model::YmdDuration sum{years.value(), months.value(), days.value()};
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
