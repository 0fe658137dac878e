/*
 * Turns row texts into result texts, and result texts into totals, in passes that nested calls
 * join. A public call enters inPass, the step writes row results through the worksheet and sets
 * flags on the pass, and finish acts on those flags when the outermost call ends. Row work goes
 * through the functions ending in In, which take the open pass, so they can call one another
 * without opening a new one. The calendar result is written before the preferential one, because
 * the rule for force structures may replace it afterwards.
 */
#include "Calculation.h"

#include "Overlaps.h"
#include "RowMethods.h"
#include "Totals.h"
#include "model/DateText.h"
#include "model/ReadLeadingNumber.h"

namespace calc {

using model::Field;

// A call made while a pass is open just runs its step on it; the outermost call reads the options,
// runs the step and then finishes. If the step throws, finish is skipped: texts already written
// stay, but totals and overlaps are not refreshed.
template <typename Step> void Calculation::inPass(Step step) {
    if (pass_) {
        step(*pass_);
        return;
    }
    pass_.emplace(Pass{host_.options()});
    // Closed on every way out, so a step that throws leaves no pass open.
    struct Close {
        std::optional<Pass>& pass;
        ~Close() { pass.reset(); }
    } close{pass_};
    step(*pass_);
    // The flags are copied and the pass closed before finish runs. A calculation started from
    // within finish then opens a pass of its own, instead of setting flags on one whose flags are
    // already being acted on.
    const Pass finished = *pass_;
    pass_.reset();
    finish(finished);
}

void Calculation::calculateCalendar(int row) {
    inPass([&](Pass& pass) { calculateCalendarIn(pass, row); });
}

void Calculation::calculateRow(int row) {
    // Tested before a pass opens, so a held row does not cause an overlap check either.
    if (isHeld(row))
        return;
    inPass([&](Pass& pass) {
        pass.overlapsDue = true;
        calculateRowIn(pass, row);
    });
}

void Calculation::refreshPreferentialTotal(int row) {
    inPass([&](Pass& pass) { refreshPreferentialTotalIn(pass, row); });
}

void Calculation::refreshTotals() {
    inPass([](Pass& pass) {
        pass.calendarTotalDue = true;
        pass.preferentialTotalDue = true;
    });
}

void Calculation::recalculateAll() {
    inPass([this](Pass& pass) {
        pass.overlapsDue = true;
        for (int i = 0; i < model::Worksheet::rowCount; ++i) {
            calculateCalendarIn(pass, i);
            calculateRowIn(pass, i);
        }
    });
}

void Calculation::checkOverlaps() {
    inPass([](Pass& pass) { pass.overlapsDue = true; });
}

void Calculation::inOnePass(const std::function<void()>& steps) {
    // Steps that calculate nothing set no flag, and finish then writes nothing and calls nothing
    // on the host.
    inPass([&](Pass&) { steps(); });
}

void Calculation::calculateCalendarIn(Pass& pass, int row) {
    const model::PeriodRow& r = sheet_.row(row);
    // An incomplete row keeps its old calendar text here; calculateRowIn is what clears it.
    if (isHeld(row) || !model::hasCompleteDates(r))
        return;
    const KeptPeriod& kept = period(row, pass.options.dayout);
    if (kept.calendar.years < 0)
        host_.showPeriodError(row);
    sheet_.setText(Field::CalendarResult, row, kept.calendarText);
    pass.calendarTotalDue = true;
}

const Calculation::KeptPeriod& Calculation::period(int row, bool dayout) {
    const model::PeriodRow& r = sheet_.row(row);
    KeptPeriod& kept = periods_.at(static_cast<std::size_t>(row));
    // Changed dates replace the whole entry, which also empties its dayout. An empty dayout
    // differs from both true and false, so the length below is worked out again.
    if (kept.startDate != r.startDate || kept.endDate != r.endDate)
        kept = {r.startDate,
                r.endDate,
                model::dateFields(r.startDate),
                model::dateFields(r.endDate),
                std::nullopt,
                {},
                {}};
    if (kept.dayout != dayout) {
        kept.dayout = dayout;
        kept.calendar = calendarLength(kept.start, kept.end, dayout);
        kept.calendarText = model::formatDuration(kept.calendar);
    }
    return kept;
}

void Calculation::calculateRowIn(Pass& pass, int row) {
    if (isHeld(row))
        return;
    if (!model::hasCompleteDates(sheet_.row(row))) {
        // The preferential text is cleared first because refreshPreferentialTotalIn may copy it
        // into the calendar result.
        sheet_.setText(Field::PreferentialResult, row, {});
        sheet_.setText(Field::CalendarResult, row, {});
        refreshPreferentialTotalIn(pass, row);
        pass.calendarTotalDue = true;
        return;
    }
    if (sheet_.row(row).coefficient.empty())
        sheet_.setText(Field::Coefficient, row, u"1");
    // Read from the sheet after the default is written, so an empty coefficient counts as 1.
    const model::Number k = model::readLeadingNumber(sheet_.row(row).coefficient);

    // Must come before refreshPreferentialTotalIn at the end, whose copied value would otherwise
    // be overwritten by the plain calendar length.
    calculateCalendarIn(pass, row);

    const KeptPeriod& kept = period(row, pass.options.dayout);
    const Method method = methodFor(k);
    model::YmdDuration length =
        preferentialLength(method, k, kept.start, kept.end, pass.options.dayout);
    // A reversed period under the day-count method is still reported, by the calendar step above.
    if (reportsReversedPeriod(method) && length.years < 0)
        host_.showPeriodError(row);
    // Compares the value, not the text, so another spelling of one half is capped too, unlike the
    // exact text wanted by refreshPreferentialTotalIn.
    if (pass.options.kof05 && k == model::Number(1, 2))
        length = capStudy(length);
    sheet_.setText(Field::PreferentialResult, row, model::formatDuration(length));
    refreshPreferentialTotalIn(pass, row);
}

void Calculation::refreshPreferentialTotalIn(Pass& pass, int row) {
    // Under force structures a study period counts in the calendar reckoning
    // with its preferential value; the text must be "0.5" exactly.
    if (pass.options.enterpriseType == model::EnterpriseType::Force &&
        sheet_.row(row).coefficient == u"0.5") {
        sheet_.setText(Field::CalendarResult, row, sheet_.row(row).preferentialResult);
        pass.calendarTotalDue = true;
    }
    pass.preferentialTotalDue = true;
}

// Both totals are written before the host is told, and it is told once even when both changed.
void Calculation::finish(const Pass& pass) {
    if (pass.calendarTotalDue)
        writeTotal(Field::CalendarTotal, calendarResults_, pass.options.language);
    if (pass.preferentialTotalDue)
        writeTotal(Field::PreferentialTotal, preferentialResults_, pass.options.language);
    if (pass.calendarTotalDue || pass.preferentialTotalDue)
        host_.totalsRefreshed(pass.options);
    if (pass.overlapsDue)
        host_.showOverlaps(overlaps_.run(sheet_, pass.options.dayout));
}

void Calculation::writeTotal(Field total, KeptSum& results, model::UiLanguage language) {
    sheet_.setText(total, totalText(results.run(sheet_), language));
}

} // namespace calc
