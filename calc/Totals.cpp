/*
 * Keeps a running total of the rows' result texts by adding, for each changed row, the difference
 * between its new and old reading. A one-off sum runs through a fresh KeptSum, so both ways of
 * summing share one path. The finished total is put into words in a separate step.
 */
#include "Totals.h"

#include "CarryOver.h"
#include "model/ProgramTexts.h"

namespace calc {

model::YmdDuration sumResults(const model::Worksheet& sheet, model::Field resultField) {
    return KeptSum(resultField).run(sheet);
}

// Every row starts as the empty text, which reads as nothing.
model::YmdDuration KeptSum::run(const model::Worksheet& sheet) {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const model::Text& text = sheet.text(field_, static_cast<int>(i));
        if (text == texts_[i])
            continue;
        const model::YmdDuration part = model::readResultText(text);
        model::YmdDuration& old = parts_[i];
        sum_.years += part.years - old.years;
        sum_.months += part.months - old.months;
        sum_.days += part.days - old.days;
        texts_[i] = text;
        old = part;
    }
    // Carrying works on a copy. Were sum_ itself carried, taking back a row's 20 days could leave
    // negative days beside a month already counted. Days go first, so that the months they yield
    // still count towards years.
    model::YmdDuration sum = sum_;
    sum.months += carryOver(sum.days, model::daysPerMonth);
    sum.years += carryOver(sum.months, model::monthsPerYear);
    return sum;
}

model::Text totalText(const model::YmdDuration& total, model::UiLanguage language) {
    const model::ProgramTexts& words = model::programTexts(language);
    return model::paddedNumberText(total.years) + words.totalYears +
           model::paddedNumberText(total.months) + words.totalMonths +
           model::paddedNumberText(total.days) + words.totalDays;
}

} // namespace calc
