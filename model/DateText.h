#pragma once

#include "Number.h"
#include "Text.h"
#include "Worksheet.h"

namespace model {

// A date text is complete when it has exactly 10 characters: day at 1-2,
// month at 4-5, year at 7-10; the separators are never looked at.
inline constexpr std::size_t completeDateLength = 10;

bool isCompleteDate(TextView text);
// Both dates of the row: only then is it a period to calculate or compare.
bool hasCompleteDates(const PeriodRow& row);

struct DateFields {
    Number day;
    Number month;
    Number year;
};

// For a complete date text; nothing checks the ranges.
DateFields dateFields(TextView completeDate);

// Today's date as the current-date command writes it: dd.mm.yyyy.
Text dateText(int day, int month, int year);

} // namespace model
