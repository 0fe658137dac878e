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
    if (!model::isCompleteDate(row.startDate) || !model::isCompleteDate(row.endDate))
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

using DaysByRow = std::array<const std::optional<CountedDays>*, model::Worksheet::rowCount>;

// In the order of their first days, no period begins before those before it
// have all ended: the usual worksheet is done with this one pass.
bool noneOverlap(const DaysByRow& days) {
    std::vector<const CountedDays*> byFirst;
    for (const std::optional<CountedDays>* d : days)
        if (*d)
            byFirst.push_back(&**d);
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

} // namespace

Overlaps OverlapCheck::run(const model::Worksheet& sheet, bool dayout) {
    constexpr std::size_t rows = model::Worksheet::rowCount;
    const bool sameDayout = dayout_ == dayout;
    dayout_ = dayout;
    DaysByRow days;
    for (std::size_t i = 0; i < rows; ++i) {
        const model::PeriodRow& row = sheet.row(static_cast<int>(i));
        if (!sameDayout || rows_[i].startDate != row.startDate || rows_[i].endDate != row.endDate)
            rows_[i] = {row.startDate, row.endDate, countedDays(row, dayout)};
        days[i] = &rows_[i].days;
    }

    Overlaps found;
    if (noneOverlap(days))
        return found;
    for (std::size_t i = 0; i < rows; ++i) {
        if (!*days[i])
            continue;
        for (std::size_t j = i + 1; j < rows; ++j) {
            if (!*days[j] || !share(**days[i], **days[j]))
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
