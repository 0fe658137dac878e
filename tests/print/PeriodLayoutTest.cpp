/*
 * Checks the step list that the period layout builds from a worksheet. One test compares the whole
 * report for a sheet without rows in both languages. Another fills selected rows and compares just
 * the steps between the last two table rules, so headings and totals need not be repeated there.
 * The last one looks at the step for the name in both layouts. Small helpers fill the sheet and
 * build the expected lines, both in the order of the table's columns.
 */
#include "ReportSupport.h"
#include "print/LineBreaks.h"
#include "print/Report.h"

#include <algorithm>
#include <gtest/gtest.h>

using model::Field;
using model::InputMode;
using model::Text;
using model::UiLanguage;
using model::Worksheet;
using print::EmptyLine;
using print::EndJob;
using print::PrintStep;
using print::Report;
using print::Rule;
using print::SetBold;
using print::SetFontSize;

namespace {

// Used in two ways: as an expected step of the full report and as the marker by which tableBody
// finds the table. A change to the column or length in the layout has to be made here too.
const Rule tableRule{3, 235};

// Expected texts for one language. The last two members are different in kind: the test writes
// them into the worksheet and expects them back unchanged, while the others have to come from the
// report itself.
struct PeriodTexts {
    UiLanguage language;
    const char16_t* headings[5];
    const char16_t* resultSubheading;
    const char16_t* totalsCaption;
    const char16_t* calendarTotalLabel;
    const char16_t* preferentialTotalLabel;
    const char16_t* calendarTotal;
    const char16_t* preferentialTotal;
};

const PeriodTexts periodTexts[] = {
    {UiLanguage::Russian,
     {u"Начало периода", u"Конец периода", u"Коэфф.", u"Итог (лет, месяцев, дней)", u"Примечание:"},
     u"Календарная     Льготная",
     u"Итого выслуга лет",
     u"Календарная -   ",
     u"Льготная        -   ",
     u"00 лет           00 месяцев  00 дней",
     u"01 лет           02 месяцев  03 дней"},
    {UiLanguage::Ukrainian,
     {u"Початок перiоду", u"Кiнець перiоду", u"Коефiц.", u"Всього (рокiв, мiсяцiв, днів)",
      u"Примiтка:"},
     u"Календарна      Пiльгова",
     u"Вислуга рокiв складає",
     u"Календарна -   ",
     u"Пiльгова        -   ",
     u"00 рокiв         00 мiсяцiв  00 днів",
     u"01 рокiв         02 мiсяцiв  03 днів"},
};

// The texts of one table row at their columns, the note piece last.
print::PrintTexts rowLine(std::initializer_list<const char16_t*> fields, model::TextView note) {
    // Start, end, coefficient, calendar result and preferential result, in this order. The list
    // passed in may hold at most five texts, as the pointer moves on with each one. An empty field
    // must be passed as an empty text, because the report prints it at its column all the same.
    const int columns[] = {8, 30, 52, 65, 81};
    print::PrintTexts line;
    const int* column = columns;
    for (const char16_t* field : fields)
        line.texts.push_back(at(*column++, field));
    line.texts.push_back(at(95, note));
    return line;
}

// Fills the fields from the left: a list of two sets the dates and leaves the other three
// untouched. More than five texts would run past the order array. The note is written on each
// call, empty when none is given.
void setRow(Worksheet& sheet, int row, std::initializer_list<const char16_t*> fields,
            const Text& note = {}) {
    const Field order[] = {Field::StartDate, Field::EndDate, Field::Coefficient,
                           Field::CalendarResult, Field::PreferentialResult};
    const Field* field = order;
    for (const char16_t* text : fields)
        sheet.setText(*field++, row, text);
    sheet.setText(Field::Note, row, note);
}

// The steps between the rule under the headings and the rule above the totals.
std::vector<PrintStep> tableBody(const Report& report) {
    const auto& steps = report.steps;
    // Rules stand above the headings, below them and above the totals. Each search starts one step
    // behind the last hit, otherwise it would find the same rule again.
    auto first = std::find(steps.begin(), steps.end(), PrintStep{tableRule});
    auto second = std::find(std::next(first), steps.end(), PrintStep{tableRule});
    auto third = std::find(std::next(second), steps.end(), PrintStep{tableRule});
    EXPECT_NE(third, steps.end()) << "three rules expected";
    // EXPECT_NE records the failure but goes on, and an ASSERT cannot be used in a function that
    // returns a value, so the missing rule needs its own way out.
    if (third == steps.end())
        return {};
    // Copies the steps behind the second rule up to, but not including, the third.
    return {std::next(second), third};
}

Text letters(std::size_t length) {
    Text text;
    // The letters differ from their neighbours, so a note cut one character too early or late does
    // not compare equal.
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char16_t>(u'a' + i % 26);
    return text;
}

TEST(PeriodLayout, EmptyWorksheetInBothLanguages) {
    for (const PeriodTexts& t : periodTexts) {
        Worksheet sheet;
        sheet.setText(Field::EmployeeName, u"Иванов И.И.");
        sheet.setText(Field::CalendarTotal, t.calendarTotal);
        sheet.setText(Field::PreferentialTotal, t.preferentialTotal);
        // No row is filled, so the second and third rule follow each other directly. The totals
        // caption leaves its line open, which puts the calendar total beside it and the
        // preferential total on a line of its own.
        const Report expected{
            print::Orientation::Landscape,
            {
                SetFontSize{10},
                SetBold{false},
                EmptyLine{},
                EmptyLine{},
                SetBold{true},
                SetFontSize{14},
                line({at(30, u"Иванов И.И.")}),
                SetFontSize{10},
                EmptyLine{},
                SetBold{false},
                tableRule,
                SetBold{true},
                line({at(5, t.headings[0]), at(26, t.headings[1]), at(46, t.headings[2]),
                      at(60, t.headings[3]), at(90, t.headings[4])}),
                line({at(60, t.resultSubheading)}),
                SetBold{false},
                tableRule,
                tableRule,
                EmptyLine{},
                SetBold{true},
                openLine({at(15, t.totalsCaption)}),
                line({at(40, t.calendarTotalLabel), after(t.calendarTotal)}),
                line({at(40, t.preferentialTotalLabel), after(t.preferentialTotal)}),
                SetBold{false},
                EndJob{},
            }};
        EXPECT_EQ(print::buildReport(sheet, InputMode::Period, t.language), expected);
    }
}

TEST(PeriodLayout, PrintsRowsWithBothDatesAndWrapsLongNotes) {
    Worksheet sheet;
    const Text note55 = letters(55);
    const Text note56 = letters(56);
    const Text note108 = letters(108);
    // A row is printed when both dates have some text. Rows 1 and 2 lack one date and are dropped
    // together with their notes, while row 3 is printed although neither "01.01" nor "5" is a
    // complete date.
    setRow(sheet, 0, {u"01.01.2000", u"31.12.2000", u"1.5", u"01-00-00", u"01-06-00"}, note55);
    setRow(sheet, 1, {u"01.01.2001"}, u"only a start date");
    setRow(sheet, 2, {u"", u"31.12.2001", u"2"}, u"only an end date");
    setRow(sheet, 3, {u"01.01", u"5"});
    setRow(sheet, 5, {u"01.02.2002", u"28.02.2002", u"1", u"00-00-28", u"00-00-28"}, note56);
    setRow(sheet, 7, {u"01.03.2003", u"30.03.2003"}, u"first line\r\nsecond");
    // 108 letters give pieces of 55, 53 and 0: with the first inserted pair the text is 110 long,
    // which is 2 × 55, so a second pair goes in at its very end. The empty piece behind it still
    // prints a line.
    setRow(sheet, 29, {u"01.04.2004", u"30.04.2004"}, note108);

    // The first piece of a note shares the line with the row's fields, and each further piece gets
    // a line with nothing but itself at column 95.
    const std::vector<PrintStep> expected{
        rowLine({u"01.01.2000", u"31.12.2000", u"1.5", u"01-00-00", u"01-06-00"}, note55),
        rowLine({u"01.01", u"5", u"", u"", u""}, u""),
        rowLine({u"01.02.2002", u"28.02.2002", u"1", u"00-00-28", u"00-00-28"},
                note56.substr(0, 55)),
        line({at(95, note56.substr(55))}),
        rowLine({u"01.03.2003", u"30.03.2003", u"", u"", u""}, u"first line"),
        line({at(95, u"second")}),
        rowLine({u"01.04.2004", u"30.04.2004", u"", u"", u""}, note108.substr(0, 55)),
        line({at(95, note108.substr(55))}),
        line({at(95, u"")}),
    };
    EXPECT_EQ(tableBody(print::buildReport(sheet, InputMode::Period, UiLanguage::Russian)),
              expected);
}

TEST(PeriodLayout, NameWithALineBreakStaysOneTextAtItsColumn) {
    Worksheet sheet;
    const Text name = u"Иванов\r\nИван Иванович";
    sheet.setText(Field::EmployeeName, name);
    const Report period = print::buildReport(sheet, InputMode::Period, UiLanguage::Russian);
    const Report interval = print::buildReport(sheet, InputMode::Interval, UiLanguage::Russian);
    // Six steps for font, weight and empty lines come before the name, which makes it step 6. The
    // size is asserted first because the index below is not checked.
    ASSERT_GT(period.steps.size(), 6u);
    ASSERT_GT(interval.steps.size(), 6u);
    EXPECT_EQ(period.steps[6], PrintStep{line({at(30, name)})});
    EXPECT_EQ(interval.steps[6], PrintStep{line({at(5, name)})});
    // The renderer starts the second part at the left edge.
    EXPECT_EQ(print::splitAtLineBreaks(name), (std::vector<Text>{u"Иванов", u"Иван Иванович"}));
}

} // namespace
