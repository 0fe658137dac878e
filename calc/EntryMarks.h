#pragma once

#include "model/DateText.h"
#include "model/Options.h"
#include "model/Worksheet.h"

namespace calc {

// Why a typed date or coefficient is almost certainly a slip. A mark only
// warns: the calculation reads the texts as they are, and no figure changes.
enum class EntryMarkReason {
    None,
    NoSuchDate,         // 31.04, 29.02 of a common year, month 13, day 0
    YearOutOfRange,     // before 1900 or after next year
    EndAfterToday,      // a planned dismissal is possible: only a reminder
    LongerThan50Years,  // shown on both dates
    CommaInCoefficient, // read only up to the comma
    CoefficientAboveFive,
    NegativeCoefficient,
};

struct EntryMark {
    EntryMarkReason reason = EntryMarkReason::None;
    // What the text names: "31.04", the last plausible year, the value read.
    model::Text detail;

    explicit operator bool() const { return reason != EntryMarkReason::None; }
    friend bool operator==(const EntryMark&, const EntryMark&) = default;
};

struct RowEntryMarks {
    EntryMark startDate;
    EntryMark endDate;
    EntryMark coefficient;

    bool any() const { return startDate || endDate || coefficient; }
    friend bool operator==(const RowEntryMarks&, const RowEntryMarks&) = default;
};

inline constexpr int firstPlausibleYear = 1900;

// The marks of one row's start date, end date and coefficient, from their
// texts alone; only complete dates are judged. Today is a real date.
RowEntryMarks entryMarks(const model::PeriodRow& row, const model::DateFields& today);

// The mark in the clerk's words, in the interface language.
model::Text entryMarkText(const EntryMark& mark, model::UiLanguage language);

// "Проверьте строку 3": row counted from 0, named as the clerk counts.
model::Text checkRowText(int row, model::UiLanguage language);

} // namespace calc
