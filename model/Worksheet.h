#pragma once

#include "Text.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace model {

// Every text of the worksheet. The first six belong to a row; the others to
// the sheet as a whole and take no row index.
enum class Field {
    StartDate,
    EndDate,
    Coefficient,
    CalendarResult,
    PreferentialResult,
    Note,
    EmployeeName,
    CalendarTotal,
    PreferentialTotal,
};

constexpr bool isRowField(Field f) {
    return f <= Field::Note;
}

// Texts longer than the field's limit are cut to it without a message; the
// limit counts characters (see Characters.h).
std::optional<std::size_t> lengthLimit(Field f);

struct PeriodRow {
    Text startDate;
    Text endDate;
    Text coefficient;
    Text calendarResult;
    Text preferentialResult;
    Text note; // line breaks as CR LF

    friend bool operator==(const PeriodRow&, const PeriodRow&) = default;
};

// New texts for one row: its start date, end date, coefficient and note (the
// results in texts are not written; they are calculated).
struct RowWrite {
    int row;
    PeriodRow texts;
};

// The document: exactly the texts the window shows. Every write goes through
// setText, which cuts to the limit and then tells every observer, in the order
// they were added, even when the text is the same as before (the row commands
// rely on that to recalculate).
class Worksheet {
public:
    static constexpr int rowCount = 30;
    using Observer = std::function<void(Field, int row)>;

    const PeriodRow& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
    const Text& text(Field f, int row = 0) const;
    const Text& employeeName() const { return employeeName_; }
    const Text& calendarTotal() const { return calendarTotal_; }
    const Text& preferentialTotal() const { return preferentialTotal_; }

    void setText(Field f, int row, Text value);
    void setText(Field f, Text value) { setText(f, 0, std::move(value)); }

    void addObserver(Observer observer) { observers_.push_back(std::move(observer)); }

private:
    Text& slot(Field f, int row);

    std::array<PeriodRow, rowCount> rows_;
    Text employeeName_;
    Text calendarTotal_;
    Text preferentialTotal_;
    std::vector<Observer> observers_;
};

} // namespace model
