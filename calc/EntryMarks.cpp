/*
 * Looks for likely typing slips in one row and puts them into words. entryMarks parses the
 * complete dates, checks each one alone, then the end against today, then the two together, and
 * judges the coefficient separately. Each text holds at most one mark, so the order of the checks
 * decides which reason is shown. entryMarkText later looks the reason up in a table and fills in
 * the detail stored with the mark.
 */
#include "EntryMarks.h"

#include "EntryMarkTexts.h"
#include "model/Characters.h"
#include "model/ReadLeadingNumber.h"

#include <array>
#include <compare>
#include <utility>

namespace calc {

using model::DateFields;
using model::Number;
using model::Text;

namespace {

using enum EntryMarkReason;

constexpr int longestPlausiblePeriod = 50; // years

bool divides(int n, const Number& year) {
    return isWhole(year / n);
}

bool isLeapYear(const Number& year) {
    // 2024 and 2000 are leap years; 1900 divides by 100 but not by 400, so it is not.
    return divides(4, year) && (!divides(100, year) || divides(400, year));
}

// The days of the month in the Gregorian calendar; 0 for no month at all.
int monthLength(const Number& month, const Number& year) {
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month 0, 13 or a fraction matches nothing and gives length 0, which makes isCalendarDate
    // refuse every day of it.
    for (int m = 1; m <= 12; ++m)
        if (month == Number(m))
            return m == 2 && isWhole(year) && isLeapYear(year) ? 29 : lengths[m - 1];
    return 0;
}

bool isCalendarDate(const DateFields& d) {
    return isWhole(d.day) && d.day >= 1 && d.day <= monthLength(d.month, d.year);
}

// Compares field by field without asking whether the dates exist; the 50-year check in entryMarks
// relies on that.
std::strong_ordering compareDates(const DateFields& a, const DateFields& b) {
    if (auto order = a.year <=> b.year; order != 0)
        return order;
    if (auto order = a.month <=> b.month; order != 0)
        return order;
    return a.day <=> b.day;
}

// The day and month as they stand in the text, whatever the separators.
Text dayAndMonth(model::TextView date) {
    // Skips the character at position 2: "31/04/2020" gives "31.04".
    const model::CharacterSlices at(date);
    return Text(at(0, 2)) + u"." + Text(at(3, 2));
}

// A complete date on its own: in the calendar, then within the years.
EntryMark dateMark(model::TextView date, const DateFields& fields, const Number& lastYear) {
    if (!isCalendarDate(fields))
        return {NoSuchDate, dayAndMonth(date)};
    // Both limits are allowed: with today in 2024 the last year is 2025, so 2025 passes and 2026
    // is marked.
    if (fields.year < firstPlausibleYear || fields.year > lastYear)
        return {YearOutOfRange, model::decimalText(lastYear)};
    return {};
}

EntryMark coefficientMark(model::TextView coefficient) {
    const Number k = model::readLeadingNumber(coefficient);
    // Comes first because the value read stops at the comma: "7,5" is marked for its comma and
    // shows 7, not as a coefficient above five.
    if (coefficient.find(u',') != model::TextView::npos)
        return {CommaInCoefficient, model::canonicalText(k)};
    // Exactly 5 passes, as does exactly 0 below.
    if (k > 5)
        return {CoefficientAboveFive, {}};
    if (k < 0)
        return {NegativeCoefficient, {}};
    return {};
}

Text withDetail(const char16_t* text, const Text& detail) {
    Text composed(text);
    // Replaces the first %1; a text without one is returned as it is.
    if (const std::size_t at = composed.find(u"%1"); at != Text::npos)
        composed.replace(at, 2, detail);
    return composed;
}

using ReasonText = std::pair<EntryMarkReason, const char16_t * EntryMarkTexts::*>;

// Member pointers let one table serve both languages. A reason with no entry here, as None has,
// gives an empty text, so a new reason needs a line of its own.
constexpr ReasonText reasonTexts[] = {
    {NoSuchDate, &EntryMarkTexts::noSuchDate},
    {YearOutOfRange, &EntryMarkTexts::yearOutOfRange},
    {EndAfterToday, &EntryMarkTexts::endAfterToday},
    {LongerThan50Years, &EntryMarkTexts::longerThan50Years},
    {CommaInCoefficient, &EntryMarkTexts::commaInCoefficient},
    {CoefficientAboveFive, &EntryMarkTexts::coefficientAboveFive},
    {NegativeCoefficient, &EntryMarkTexts::negativeCoefficient},
};

} // namespace

RowEntryMarks entryMarks(const model::PeriodRow& row, const DateFields& today) {
    RowEntryMarks marks;
    const Number lastYear = today.year + 1;
    const bool startComplete = model::isCompleteDate(row.startDate);
    const bool endComplete = model::isCompleteDate(row.endDate);
    DateFields start;
    DateFields end;
    if (startComplete) {
        start = model::dateFields(row.startDate);
        marks.startDate = dateMark(row.startDate, start, lastYear);
    }
    if (endComplete) {
        end = model::dateFields(row.endDate);
        marks.endDate = dateMark(row.endDate, end, lastYear);
        // Today itself passes. A date already marked keeps its first reason.
        if (!marks.endDate && compareDates(end, today) > 0)
            marks.endDate = {EndAfterToday, {}};
    }
    // Only real dates make a period whose length in years can be told.
    if (startComplete && endComplete && isCalendarDate(start) && isCalendarDate(end)) {
        // The anniversary need not exist: a start of 29.02.1960 gives 29.02.2010, and by field
        // order 28.02.2010 is still within the limit while 01.03.2010 is past it.
        const DateFields anniversary{start.day, start.month, start.year + longestPlausiblePeriod};
        if (compareDates(end, anniversary) > 0) {
            // An earlier mark stays, so an end date after today keeps that reason and the start
            // alone may show the long period.
            if (!marks.startDate)
                marks.startDate = {LongerThan50Years, {}};
            if (!marks.endDate)
                marks.endDate = {LongerThan50Years, {}};
        }
    }
    // Judged whatever the state of the dates, even when both are incomplete.
    marks.coefficient = coefficientMark(row.coefficient);
    return marks;
}

Text entryMarkText(const EntryMark& mark, model::UiLanguage language) {
    for (const auto& [reason, text] : reasonTexts)
        if (reason == mark.reason)
            return withDetail(entryMarkTexts(language).*text, mark.detail);
    return {};
}

Text checkRowText(int row, model::UiLanguage language) {
    return withDetail(entryMarkTexts(language).checkRow, model::decimalText(Number(row + 1)));
}

} // namespace calc
