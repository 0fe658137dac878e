#include "Calculation.h"

#include "RowMethods.h"
#include "Totals.h"
#include "model/DateText.h"
#include "model/ReadLeadingNumber.h"

namespace calc {

using model::Field;

namespace {

bool hasCompleteDates(const model::PeriodRow& r) {
    return model::isCompleteDate(r.startDate) && model::isCompleteDate(r.endDate);
}

} // namespace

class Calculation::Pass {
public:
    explicit Pass(Calculation& c) : c_(c) { ++c_.passDepth_; }
    ~Pass() { --c_.passDepth_; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    void end() {
        if (c_.passDepth_ == 1)
            c_.host_.showOverlaps(findOverlaps(c_.sheet_, c_.host_.options().dayout));
    }

private:
    Calculation& c_;
};

void Calculation::calculateCalendar(int row) {
    const model::PeriodRow& r = sheet_.row(row);
    if (isHeld(row) || !hasCompleteDates(r))
        return;
    model::YmdDuration length = calendarLength(
        model::dateFields(r.startDate), model::dateFields(r.endDate), host_.options().dayout);
    if (length.years < 0)
        host_.showPeriodError();
    sheet_.setText(Field::CalendarResult, row, model::formatDuration(length));
    refreshCalendarTotal();
}

void Calculation::calculateRow(int row) {
    if (isHeld(row))
        return;
    Pass pass(*this);
    calculateRowTexts(row);
    pass.end();
}

void Calculation::calculateRowTexts(int row) {
    if (!hasCompleteDates(sheet_.row(row))) {
        sheet_.setText(Field::PreferentialResult, row, {});
        sheet_.setText(Field::CalendarResult, row, {});
        refreshPreferentialTotal(row);
        refreshCalendarTotal();
        return;
    }
    if (sheet_.row(row).coefficient.empty())
        sheet_.setText(Field::Coefficient, row, u"1");
    const model::Number k = model::readLeadingNumber(sheet_.row(row).coefficient);

    calculateCalendar(row);

    const model::PeriodRow& r = sheet_.row(row);
    const Options options = host_.options();
    const Method method = methodFor(k);
    model::YmdDuration length = preferentialLength(method, k, model::dateFields(r.startDate),
                                                   model::dateFields(r.endDate), options.dayout);
    if (reportsReversedPeriod(method) && length.years < 0)
        host_.showPeriodError();
    if (options.kof05 && k == model::Number(1, 2))
        length = capStudy(length);
    sheet_.setText(Field::PreferentialResult, row, model::formatDuration(length));
    refreshPreferentialTotal(row);
}

void Calculation::showTotalsGroupInPeriodEntry(const Options& options) {
    if (options.inputMode == model::InputMode::Period)
        host_.showTotalsGroup();
}

void Calculation::writeTotal(Field total, Field results, model::UiLanguage language) {
    sheet_.setText(total, totalText(sumResults(sheet_, results), language));
}

void Calculation::refreshCalendarTotal() {
    const Options options = host_.options();
    showTotalsGroupInPeriodEntry(options);
    writeTotal(Field::CalendarTotal, Field::CalendarResult, options.language);
}

void Calculation::refreshTotals() {
    const Options options = host_.options();
    showTotalsGroupInPeriodEntry(options);
    writeTotal(Field::CalendarTotal, Field::CalendarResult, options.language);
    writeTotal(Field::PreferentialTotal, Field::PreferentialResult, options.language);
}

void Calculation::refreshPreferentialTotal(int row) {
    const Options options = host_.options();
    // Under force structures a study period counts in the calendar reckoning
    // with its preferential value; the text must be "0.5" exactly.
    const bool studyRule = options.enterpriseType == model::EnterpriseType::Force &&
                           sheet_.row(row).coefficient == u"0.5";
    if (studyRule)
        sheet_.setText(Field::CalendarResult, row, sheet_.row(row).preferentialResult);
    showTotalsGroupInPeriodEntry(options);
    writeTotal(Field::PreferentialTotal, Field::PreferentialResult, options.language);
    if (studyRule)
        refreshCalendarTotal();
}

void Calculation::recalculateAll() {
    Pass pass(*this);
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        calculateCalendar(i);
        calculateRow(i);
        host_.refreshNoteMarkers();
    }
    pass.end();
}

} // namespace calc
