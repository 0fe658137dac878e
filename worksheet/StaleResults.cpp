/*
 * Compares the options in force with the ones the results were last calculated under, and reports
 * the flag through show_ only when it turns.
 */
#include "StaleResults.h"

namespace worksheet {

bool StaleResults::anyResult() const {
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const model::PeriodRow& row = sheet_.row(i);
        if (!row.calendarResult.empty() || !row.preferentialResult.empty())
            return true;
    }
    return false;
}

void StaleResults::optionSwitched(const model::Options& now) {
    if (!stale_) {
        // Before the first calculation freshUnder_ is empty and equals no options, so results
        // already present count as stale.
        if (anyResult() && freshUnder_ != under(now)) {
            calculatedSince_ = false;
            set(true);
        }
        return;
    }
    if (!calculatedSince_ && freshUnder_ == under(now))
        set(false);
}

void StaleResults::rowsCalculated(const model::Options& now) {
    // While stale, freshUnder_ keeps the older options, so a switch back can be recognised.
    if (stale_)
        calculatedSince_ = true;
    else
        freshUnder_ = under(now);
}

void StaleResults::allRowsCalculated(const model::Options& now) {
    freshUnder_ = under(now);
    calculatedSince_ = false;
    set(false);
}

void StaleResults::putBack(bool stale, const model::Options& now) {
    stale = anyResult() && (stale || freshUnder_ != under(now));
    // Blocks optionSwitched from clearing the flag.
    if (stale)
        calculatedSince_ = true;
    set(stale);
}

void StaleResults::set(bool stale) {
    if (stale == stale_)
        return;
    stale_ = stale;
    show_(stale);
}

} // namespace worksheet
