/*
 * Keeps the sheet's texts: reads and writes find their string through one shared lookup, and a
 * write cuts the text, stores it and then notifies the observers.
 */
#include "Worksheet.h"

#include "Characters.h"

namespace model {

std::optional<std::size_t> lengthLimit(Field f) {
    switch (f) {
    case Field::StartDate:
    case Field::EndDate:
        return 10;
    case Field::Coefficient:
        return 4;
    case Field::PreferentialResult:
        return 8;
    default:
        return std::nullopt;
    }
}

const Text& Worksheet::text(Field f, int row) const {
    // The cast lets reading share slot's lookup; slot itself changes nothing and the result goes
    // out as const.
    return const_cast<Worksheet*>(this)->slot(f, row);
}

Text& Worksheet::slot(Field f, int row) {
    if (!isRowField(f)) {
        switch (f) {
        case Field::EmployeeName:
            return employeeName_;
        case Field::CalendarTotal:
            return calendarTotal_;
        default:
            return preferentialTotal_;
        }
    }
    // Sheet-wide fields have returned above, so their row is ignored; here at() throws for a row
    // outside 0 to 29.
    PeriodRow& r = rows_.at(static_cast<std::size_t>(row));
    switch (f) {
    case Field::StartDate:
        return r.startDate;
    case Field::EndDate:
        return r.endDate;
    case Field::Coefficient:
        return r.coefficient;
    case Field::CalendarResult:
        return r.calendarResult;
    case Field::PreferentialResult:
        return r.preferentialResult;
    default:
        return r.note;
    }
}

void Worksheet::setText(Field f, int row, Text value) {
    if (std::optional<std::size_t> limit = lengthLimit(f))
        value.resize(characters(value, 0, *limit).size());
    slot(f, row) = std::move(value);
    // Called after the store, so an observer that reads the sheet finds the new text.
    for (const Observer& observer : observers_)
        observer(f, row);
}

} // namespace model
