/*
 * Judges a date text by its length alone, cuts day, month and year out at fixed character
 * positions, and writes numbers back in that same layout.
 */
#include "DateText.h"

#include "Characters.h"
#include "ReadLeadingNumber.h"

#include <cstdio>

namespace model {

bool isCompleteDate(TextView text) {
    return characterCount(text) == completeDateLength;
}

bool hasCompleteDates(const PeriodRow& row) {
    return isCompleteDate(row.startDate) && isCompleteDate(row.endDate);
}

DateFields dateFields(TextView completeDate) {
    const CharacterSlices at(completeDate);
    // 05.03.2021 gives the slices 05, 03 and 2021.
    return {readLeadingNumber(at(0, 2)), readLeadingNumber(at(3, 2)), readLeadingNumber(at(6, 4))};
}

Text dateText(int day, int month, int year) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", day, month, year);
    return Text(buffer, buffer + std::char_traits<char>::length(buffer));
}

} // namespace model
