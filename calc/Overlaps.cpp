#include "Overlaps.h"

#include "model/DateText.h"
#include "model/YmdDuration.h"

#include <algorithm>

namespace calc {

using model::Number;

namespace {

using CountedDays = OverlapCheck::CountedDays;

Number dayNumber(const model::DateFields& date) {
    return date.year * model::daysPerYear + (date.month - 1) * model::daysPerMonth + date.day;
}

// The calendar length is the difference of the day numbers, so a period the
// period check reports as reversed ends before it begins and counts nothing.
std::optional<CountedDays> countedDays(const model::PeriodRow& row, bool dayout) {
    if (!model::hasCompleteDates(row))
        return std::nullopt;
    CountedDays days{dayNumber(model::dateFields(row.startDate)),
                     dayNumber(model::dateFields(row.endDate))};
    if (dayout)
        days.pastLast += Number(1);
    if (days.pastLast <= days.first)
        return std::nullopt;
    return days;
}

void keepLowest(std::optional<int>& partner, std::size_t row) {
    const int candidate = static_cast<int>(row);
    if (!partner || candidate < *partner)
        partner = candidate;
}

} // namespace

Overlaps OverlapCheck::run(const model::Worksheet& sheet, bool dayout) {
    const bool dayoutChanged = dayout_ != dayout;
    dayout_ = dayout;
    bool changed = dayoutChanged;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const model::PeriodRow& row = sheet.row(static_cast<int>(i));
        KeptRow& kept = rows_[i];
        if (dayoutChanged || kept.startDate != row.startDate || kept.endDate != row.endDate) {
            kept = {row.startDate, row.endDate, countedDays(row, dayout)};
            changed = true;
        }
    }
    if (changed)
        search();
    return found_;
}

// In the order of their first days, the periods that share a day with one
// are exactly those after it that begin before it ends: each period meets
// its overlapping followers and one more, so the usual worksheet is done in
// one pass.
void OverlapCheck::search() {
    std::array<std::size_t, model::Worksheet::rowCount> byFirst;
    std::size_t count = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].days)
            byFirst[count++] = i;
    const auto first = [this](std::size_t i) -> const Number& { return rows_[i].days->first; };
    std::sort(byFirst.begin(), byFirst.begin() + count,
              [&](std::size_t a, std::size_t b) { return first(a) < first(b); });

    found_.fill(std::nullopt);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t a = byFirst[k];
        const Number& aEnds = rows_[a].days->pastLast;
        for (std::size_t m = k + 1; m < count && first(byFirst[m]) < aEnds; ++m) {
            keepLowest(found_[a], byFirst[m]);
            keepLowest(found_[byFirst[m]], a);
        }
    }
}

bool anyOverlap(const Overlaps& overlaps) {
    return std::ranges::any_of(overlaps, [](const std::optional<int>& o) { return o.has_value(); });
}

} // namespace calc
