#pragma once

#include "CalculationHost.h"
#include "Totals.h"
#include "model/DateText.h"
#include "model/Worksheet.h"
#include "model/YmdDuration.h"

#include <array>
#include <functional>
#include <optional>

namespace calc {

// The calculation of the worksheet: reads the row texts afresh every time and
// writes results and totals back as texts. Writing an empty coefficient's "1"
// goes through the worksheet, so whoever watches the coefficient (the field
// behaviour) runs its nested calculation before this one goes on.
class Calculation {
public:
    Calculation(model::Worksheet& sheet, CalculationHost& host) : sheet_(sheet), host_(host) {}

    void calculateCalendar(int row);
    void calculateRow(int row);
    void refreshPreferentialTotal(int row);
    // Both totals from the rows' result texts, with no row rule applied: for
    // when only their language has changed.
    void refreshTotals();
    void recalculateAll();
    // Only the overlap check, for rows whose texts were put in place as they
    // were, results included.
    void checkOverlaps();
    // Runs steps as one calculation: the row calculations they call share a
    // pass, so the totals and the overlap check run once when it closes.
    void inOnePass(const std::function<void()>& steps);

    // A held row is left alone by calculateCalendar and calculateRow: its
    // texts are being written one by one and are not yet a period. Holds
    // nest; the holder calculates the row itself once it releases it.
    void holdRow(int row) { ++holds_.at(static_cast<std::size_t>(row)); }
    void releaseRow(int row) { --holds_.at(static_cast<std::size_t>(row)); }

private:
    // One calculation, opened by the outermost call and joined by the ones
    // nested in it through the coefficient's change rule. The options are
    // read once when it opens; each total that a step refreshed is summed
    // once when it closes, from the result texts as they stand then, and the
    // overlap check runs once after them when a row calculation took part.
    struct Pass {
        model::Options options;
        bool calendarTotalDue = false;
        bool preferentialTotalDue = false;
        bool overlapsDue = false;
    };
    template <typename Step> void inPass(Step step);
    void calculateCalendarIn(Pass& pass, int row);
    void calculateRowIn(Pass& pass, int row);
    void refreshPreferentialTotalIn(Pass& pass, int row);
    void finish(const Pass& pass);
    void writeTotal(model::Field total, KeptSum& results, model::UiLanguage language);

    bool isHeld(int row) const { return holds_.at(static_cast<std::size_t>(row)) > 0; }

    // A row's dates as last read, with the calendar length and its text
    // under one dayout: read again only when a date text or dayout changed,
    // since the pass and the row calculation both ask for them.
    struct KeptPeriod {
        model::Text startDate;
        model::Text endDate;
        model::DateFields start;
        model::DateFields end;
        std::optional<bool> dayout;
        model::YmdDuration calendar;
        model::Text calendarText;
    };
    // For a row whose dates are complete.
    const KeptPeriod& period(int row, bool dayout);

    model::Worksheet& sheet_;
    CalculationHost& host_;
    std::array<int, model::Worksheet::rowCount> holds_{};
    std::optional<Pass> pass_;
    OverlapCheck overlaps_;
    std::array<KeptPeriod, model::Worksheet::rowCount> periods_;
    KeptSum calendarResults_{model::Field::CalendarResult};
    KeptSum preferentialResults_{model::Field::PreferentialResult};
};

} // namespace calc
