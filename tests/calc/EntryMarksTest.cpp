/*
 * Runs the texts of a row's start date, end date and coefficient through calc::entryMarks,
 * compares the mark on each field with a table, then checks the words marks turn into. A mark is a
 * reason plus a detail: the first tests settle which pair an input gives, the later ones which
 * Russian and Ukrainian sentence a pair gives. Today is passed in as a value, so the limits that
 * depend on it do not move with the clock.
 */
#include "calc/EntryMarks.h"

#include "calc/EntryMarkTexts.h"
#include "support/TextTables.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

using calc::EntryMark;
using calc::EntryMarkReason;
using model::Number;

namespace {

using enum EntryMarkReason;

// Day, month, year, in that order. Late December still leaves room for an end date of tomorrow,
// 20.12.2026, that is well inside the year limit.
const model::DateFields today{Number(19), Number(12), Number(2026)};

// One row as typed, with the reason expected on each of its fields. A single detail is enough only
// while no case expects two naming reasons with different details.
struct MarkCase {
    const char16_t* start;
    const char16_t* end;
    const char16_t* coefficient;
    EntryMarkReason startReason;
    EntryMarkReason endReason;
    EntryMarkReason coefficientReason;
    const char16_t* detail = u""; // of the one mark that names something
};

// Failure text for a mark; the reason appears as its enum value, not its name.
std::string describe(const EntryMark& m) {
    return std::to_string(static_cast<int>(m.reason)) + " \"" + utf8(m.detail) + "\"";
}

// Today is 19.12.2026: the plausible years are 1900 to 2027.
const MarkCase markCases[] = {
    // The real length of each month, leap years by the Gregorian rule.
    {u"28.02.1900", u"", u"", None, None, None},
    {u"29.02.1900", u"", u"", NoSuchDate, None, None, u"29.02"},
    {u"29.02.2000", u"", u"", None, None, None},
    {u"30.02.2000", u"", u"", NoSuchDate, None, None, u"30.02"},
    {u"29.02.2003", u"", u"", NoSuchDate, None, None, u"29.02"},
    {u"29.02.2004", u"", u"", None, None, None},
    {u"30.04.2003", u"", u"", None, None, None},
    {u"31.04.2003", u"", u"", NoSuchDate, None, None, u"31.04"},
    {u"31.12.2003", u"", u"", None, None, None},
    {u"31.01.2003", u"", u"", None, None, None},
    {u"00.01.2003", u"", u"", NoSuchDate, None, None, u"00.01"},
    {u"45.13.2003", u"", u"", NoSuchDate, None, None, u"45.13"},
    {u"15.00.2003", u"", u"", NoSuchDate, None, None, u"15.00"},
    {u".5.07.2000", u"", u"", NoSuchDate, None, None, u".5.07"},
    {u"31/04/2003", u"", u"", NoSuchDate, None, None, u"31.04"},
    {u"31.04.200", u"", u"", None, None, None}, // not complete: not judged
    // The years, from 1900 to the current one plus one.
    {u"31.12.1899", u"", u"", YearOutOfRange, None, None, u"2027"},
    {u"01.01.1900", u"", u"", None, None, None},
    {u"31.12.2027", u"", u"", None, None, None}, // a start date may lie ahead
    {u"01.01.2028", u"", u"", YearOutOfRange, None, None, u"2027"},
    {u"01.01.2103", u"", u"", YearOutOfRange, None, None, u"2027"},
    {u"01.01.9e99", u"", u"", YearOutOfRange, None, None, u"2027"},
    {u"29.02.1600", u"", u"", YearOutOfRange, None, None, u"2027"},
    {u"31.04.1850", u"", u"", NoSuchDate, None, None, u"31.04"},
    // The end date against today.
    {u"01.01.2000", u"19.12.2026", u"", None, None, None},
    {u"01.01.2000", u"20.12.2026", u"", None, EndAfterToday, None},
    {u"01.01.2000", u"01.01.2027", u"", None, EndAfterToday, None},
    {u"01.01.2000", u"31.04.2026", u"", None, NoSuchDate, None, u"31.04"},
    {u"01.01.2000", u"01.01.2028", u"", None, YearOutOfRange, None, u"2027"},
    {u"", u"20.12.2026", u"", None, EndAfterToday, None},
    // Longer than 50 years, on both dates unless one has a mark of its own.
    {u"01.01.1950", u"01.01.2000", u"", None, None, None},
    {u"01.01.1950", u"02.01.2000", u"", LongerThan50Years, LongerThan50Years, None},
    {u"15.06.1940", u"31.12.2000", u"", LongerThan50Years, LongerThan50Years, None},
    {u"31.12.1899", u"01.01.1990", u"", YearOutOfRange, LongerThan50Years, None, u"2027"},
    {u"31.04.1940", u"01.01.2000", u"", NoSuchDate, None, None, u"31.04"},
    {u"01.01.2000", u"01.01.1940", u"", None, None, None}, // reversed: the period box says so
    // The coefficient: a comma, above 5, negative.
    {u"", u"", u"1,5", None, None, CommaInCoefficient, u"1"},
    {u"", u"", u"6,5", None, None, CommaInCoefficient, u"6"},
    {u"", u"", u",5", None, None, CommaInCoefficient, u"0"},
    {u"", u"", u"5", None, None, None},
    {u"", u"", u"5.00", None, None, None},
    {u"", u"", u"5.01", None, None, CoefficientAboveFive},
    {u"", u"", u"9e99", None, None, CoefficientAboveFive},
    {u"", u"", u"-1", None, None, NegativeCoefficient},
    {u"", u"", u"-.5", None, None, NegativeCoefficient},
    {u"", u"", u"0", None, None, None},
    {u"", u"", u"", None, None, None},
    {u"31.04.2003", u"20.12.2026", u"-1", NoSuchDate, EndAfterToday, NegativeCoefficient, u"31.04"},
};

TEST(EntryMarksTest, EachRuleMarksItsFieldUpToItsEdges) {
    for (const MarkCase& c : markCases) {
        SCOPED_TRACE(utf8(c.start) + " " + utf8(c.end) + " " + utf8(c.coefficient));
        model::PeriodRow row;
        row.startDate = c.start;
        row.endDate = c.end;
        row.coefficient = c.coefficient;
        // The texts are all in place before the call, since a mark can depend on both dates:
        // 01.01.1950 to 01.01.2000 is exactly 50 years and passes, while one day more marks both
        // ends.
        const calc::RowEntryMarks marks = calc::entryMarks(row, today);
        // Only the three reasons that name something carry a detail.
        auto expected = [&](EntryMarkReason reason) {
            // In the last case of the table NoSuchDate takes the detail 31.04, while EndAfterToday
            // and NegativeCoefficient must come with an empty one.
            const bool named =
                reason == NoSuchDate || reason == YearOutOfRange || reason == CommaInCoefficient;
            return EntryMark{reason, named ? c.detail : u""};
        };
        // The calendar is judged before the year: 31.04.1850 breaks both rules and is expected as
        // NoSuchDate.
        EXPECT_EQ(marks.startDate, expected(c.startReason)) << describe(marks.startDate);
        // From 31.12.1899 to 01.01.1990 the length mark falls on the end alone, because the start
        // already has its year mark. With 31.04.1940 as the start there is no real date to measure
        // from, so the end stays unmarked.
        EXPECT_EQ(marks.endDate, expected(c.endReason)) << describe(marks.endDate);
        // The comma wins over the size: 6,5 is marked for its comma with the detail 6, not as
        // above five. With nothing before the comma, as in ",5", the detail is 0.
        EXPECT_EQ(marks.coefficient, expected(c.coefficientReason)) << describe(marks.coefficient);
        EXPECT_EQ(marks.any(),
                  c.startReason != None || c.endReason != None || c.coefficientReason != None);
    }
}

TEST(EntryMarksTest, TheYearRangeEndsAYearAfterToday) {
    model::PeriodRow row;
    row.startDate = u"01.01.2027";
    EXPECT_FALSE(calc::entryMarks(row, today).any());
    // The limit goes by the year of today, not by twelve months: 1 January 2025 moves it to 2026.
    // The row that passed above now fails, and the detail names the last allowed year.
    const model::DateFields newYear{Number(1), Number(1), Number(2025)};
    EXPECT_EQ(calc::entryMarks(row, newYear).startDate, (EntryMark{YearOutOfRange, u"2026"}));
}

// The mark is built by hand, so the wording is tested apart from the rules that give the marks.
struct TextCase {
    EntryMark mark;
    const char16_t* russian;
    const char16_t* ukrainian;
};

TEST(EntryMarksTest, EveryMarkSpeaksInTheClerksWords) {
    // A detail becomes the end of its sentence. The lower year 1900 is not in the mark, so the
    // wording has to supply it. None must give an empty text in both languages.
    const TextCase cases[] = {
        {{NoSuchDate, u"31.04"},
         u"Такой даты нет в календаре: 31.04",
         u"Такої дати немає в календарі: 31.04"},
        {{YearOutOfRange, u"2027"}, u"Год вне 1900–2027", u"Рік поза 1900–2027"},
        {{EndAfterToday, u""},
         u"Дата окончания позже сегодняшней",
         u"Дата закінчення пізніше сьогоднішньої"},
        {{LongerThan50Years, u""}, u"Период длиннее 50 лет", u"Період довший за 50 років"},
        {{CommaInCoefficient, u"1"},
         u"Запятая: коэффициент читается как 1",
         u"Кома: коефіцієнт читається як 1"},
        {{CoefficientAboveFive, u""}, u"Коэффициент больше 5", u"Коефіцієнт більше 5"},
        {{NegativeCoefficient, u""}, u"Коэффициент меньше нуля", u"Коефіцієнт менше нуля"},
        {{None, u""}, u"", u""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(utf8(calc::entryMarkText(c.mark, model::UiLanguage::Russian)), utf8(c.russian));
        EXPECT_EQ(utf8(calc::entryMarkText(c.mark, model::UiLanguage::Ukrainian)),
                  utf8(c.ukrainian));
    }
    // Rows count from 0 in the code and from 1 in the text, so 2 is shown as 3 and 29 as 30.
    EXPECT_EQ(utf8(calc::checkRowText(2, model::UiLanguage::Russian)), "Проверьте строку 3");
    EXPECT_EQ(utf8(calc::checkRowText(29, model::UiLanguage::Ukrainian)), "Перевірте рядок 30");
}

TEST(EntryMarksTest, NoTextOfEitherLanguageIsEmptyOrMissing) {
    using Empty = std::vector<std::size_t>;
    // Comparing lists instead of testing a flag makes a failure print what the helper found.
    EXPECT_EQ(emptyTexts<const char16_t*>(calc::russianEntryMarkTexts), Empty{});
    EXPECT_EQ(emptyTexts<const char16_t*>(calc::ukrainianEntryMarkTexts), Empty{});
}

} // namespace
