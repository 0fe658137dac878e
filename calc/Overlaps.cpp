#include "Overlaps.h"

#include "RowMethods.h"
#include "model/DateText.h"

#include <algorithm>

namespace calc {

using model::Number;

namespace {

// The counted days of one row as a half-open range of day numbers.
struct CountedDays {
    Number first;
    Number pastLast;
};

Number dayNumber(const model::DateFields& date) {
    return date.year * model::daysPerYear + (date.month - 1) * model::daysPerMonth + date.day;
}

std::optional<CountedDays> countedDays(const model::PeriodRow& row, bool dayout) {
    if (!model::isCompleteDate(row.startDate) || !model::isCompleteDate(row.endDate))
        return std::nullopt;
    const model::DateFields start = model::dateFields(row.startDate);
    const model::YmdDuration length = calendarLength(start, model::dateFields(row.endDate), dayout);
    if (length.years < 0)
        return std::nullopt;
    const Number days = model::toDays(length);
    if (days <= 0)
        return std::nullopt;
    const Number first = dayNumber(start);
    return CountedDays{first, first + days};
}

bool share(const CountedDays& a, const CountedDays& b) {
    return a.first < b.pastLast && b.first < a.pastLast;
}

} // namespace

Overlaps findOverlaps(const model::Worksheet& sheet, bool dayout) {
    constexpr std::size_t rows = model::Worksheet::rowCount;
    std::array<std::optional<CountedDays>, rows> days;
    for (std::size_t i = 0; i < rows; ++i)
        days[i] = countedDays(sheet.row(static_cast<int>(i)), dayout);

    Overlaps found;
    for (std::size_t i = 0; i < rows; ++i) {
        if (!days[i])
            continue;
        for (std::size_t j = i + 1; j < rows; ++j) {
            if (!days[j] || !share(*days[i], *days[j]))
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

bool anyOverlap(const Overlaps& overlaps) {
    return std::ranges::any_of(overlaps, [](const std::optional<int>& o) { return o.has_value(); });
}

} // namespace calc
