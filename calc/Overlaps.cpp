#include "Overlaps.h"

#include "model/DateText.h"
#include "model/YmdDuration.h"

#include <algorithm>
#include <vector>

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

bool share(const CountedDays& a, const CountedDays& b) {
    return a.first < b.pastLast && b.first < a.pastLast;
}

} // namespace

// In the order of their first days, no period begins before those before it
// have all ended: the usual worksheet is done with this one pass.
bool OverlapCheck::noneOverlap() const {
    std::vector<const CountedDays*> byFirst;
    for (const KeptRow& kept : rows_)
        if (kept.days)
            byFirst.push_back(&*kept.days);
    std::ranges::sort(byFirst, {}, &CountedDays::first);
    const Number* reach = nullptr;
    for (const CountedDays* d : byFirst) {
        if (reach && d->first < *reach)
            return false;
        if (!reach || *reach < d->pastLast)
            reach = &d->pastLast;
    }
    return true;
}

Overlaps OverlapCheck::run(const model::Worksheet& sheet, bool dayout) {
    constexpr std::size_t rows = model::Worksheet::rowCount;
    const bool sameDayout = dayout_ == dayout;
    dayout_ = dayout;
    for (std::size_t i = 0; i < rows; ++i) {
        const model::PeriodRow& row = sheet.row(static_cast<int>(i));
        if (!sameDayout || rows_[i].startDate != row.startDate || rows_[i].endDate != row.endDate)
            rows_[i] = {row.startDate, row.endDate, countedDays(row, dayout)};
    }

    Overlaps found;
    if (noneOverlap())
        return found;
    for (std::size_t i = 0; i < rows; ++i) {
        const std::optional<CountedDays>& a = rows_[i].days;
        if (!a)
            continue;
        for (std::size_t j = i + 1; j < rows; ++j) {
            const std::optional<CountedDays>& b = rows_[j].days;
            if (!b || !share(*a, *b))
                continue;
            // Pairs are met in index order, so the first partner found is the lowest.
            if (!found[i])
                found[i] = static_cast<int>(j);
            if (!found[j])
                found[j] = static_cast<int>(i);
        }
    }
    return found;
}

Overlaps findOverlaps(const model::Worksheet& sheet, bool dayout) {
    return OverlapCheck().run(sheet, dayout);
}

bool anyOverlap(const Overlaps& overlaps) {
    return std::ranges::any_of(overlaps, [](const std::optional<int>& o) { return o.has_value(); });
}

} // namespace calc
