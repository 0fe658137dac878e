/*
 * Puts the window into one interface language, and builds the row names, tooltips and table
 * headings that depend on it. A language change runs through applyLanguage, whether it comes from
 * a menu handler or from the stored setting. It walks the caption table, where the target held in
 * each entry decides which widget or sheet field gets the text. Spoken names follow, then the
 * window's own callback, and storing the language comes last. The texts are picked by pointers to
 * WindowTexts members, so one table entry serves both languages.
 */
#include "InterfaceLanguage.h"

#include "Captions.h"
#include "FixedTexts.h"
#include "LanguageText.h"
#include "QtTranslation.h"
#include "WindowTexts.h"
#include "ui/window/Composition.h"
#include "ui/window/ControlText.h"
#include "ui/window/FormControls.h"
#include "ui/window/NoteMarker.h"
#include "ui/window/OptionMarks.h"
#include "ui/window/SpokenText.h"
#include "worksheet/WindowCaption.h"

#include <QAction>
#include <variant>

namespace ui {

using model::Field;
using model::UiLanguage;

namespace {

// A screen reader names a row field by the caption of its column.
struct SpokenColumn {
    Field column;
    const char16_t* WindowTexts::*caption;
};

constexpr SpokenColumn spokenColumns[] = {
    {Field::StartDate, &WindowTexts::label1},
    {Field::EndDate, &WindowTexts::label2},
    {Field::Coefficient, &WindowTexts::label3},
    {Field::CalendarResult, &WindowTexts::text5Tip},
    {Field::PreferentialResult, &WindowTexts::text4Tip},
};

// Joins the lambdas into one callable, so std::visit picks the branch by the type of the target. A
// target type that no lambda accepts stops the build instead of being skipped at run time.
template <typename... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <typename... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

// The text is looked up once, and the row targets then repeat it on every row. A TotalText goes
// into the worksheet rather than a widget, so a caption pass overwrites data there.
void setText(const LanguageTargets& targets, const Caption& caption, UiLanguage language) {
    const QString text = languageText(language, caption.text);
    const FormControls& controls = targets.controls;
    std::visit(
        Overloaded{
            [&](MenuItem item) { controls.menuItem(item)->setText(text); },
            [&](Panel control) { setControlText(controls.panel(control), text); },
            [&](TotalText total) { targets.sheet.setText(total.total, text.toStdU16String()); },
            [&](RowMarkers) {
                for (int row = 0; row < model::Worksheet::rowCount; ++row)
                    setControlText(controls.noteMarker(row), text);
            },
            [&](RowTooltips tips) {
                for (int row = 0; row < model::Worksheet::rowCount; ++row)
                    controls.rowField(tips.column, row)->setToolTip(text);
            },
        },
        caption.target);
}

// The two-argument arg fills %1 and %2 together, and the second call puts the number into %3. Rows
// count from 0 in the code and from 1 on screen: row 0 with the Ukrainian label5 gives "Примiтка,
// рядок 1".
QString rowName(const QString& heading, UiLanguage language, int row) {
    return QStringLiteral("%1, %2 %3")
        .arg(heading, languageText(language, &WindowTexts::rowWord))
        .arg(row + 1);
}

QString spokenRowName(const QString& heading, UiLanguage language, int row) {
    return spokenText(rowName(heading, language, row));
}

} // namespace

void setSpokenTexts(const FormControls& controls, UiLanguage language) {
    for (const SpokenColumn& spoken : spokenColumns) {
        const QString heading = languageText(language, spoken.caption);
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            controls.rowControl(spoken.column, row)
                ->setAccessibleName(spokenRowName(heading, language, row));
    }
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        NoteMarker* marker = controls.noteMarker(row);
        // The name is built from the marker's state at this moment, so the markers must already
        // show the right state when this runs.
        marker->setAccessibleName(noteMarkerName(language, row, marker->showsNote()));
    }
    controls.panel(Panel::Name)
        ->setAccessibleName(spokenText(languageText(language, &WindowTexts::label7)));
    controls.panel(Panel::CalendarTotal)
        ->setAccessibleName(languageText(language, &WindowTexts::calendarTotalName));
    controls.panel(Panel::PreferentialTotal)
        ->setAccessibleName(languageText(language, &WindowTexts::preferentialTotalName));
    QWidget* dateButton = controls.panel(Panel::DateButton);
    dateButton->setToolTip(languageText(language, &WindowTexts::dateButtonTip));
    dateButton->setAccessibleDescription(
        languageText(language, &WindowTexts::dateButtonDescription));
}

// A null member pointer marks a column without a tooltip. It must be tested before languageText,
// which dereferences it.
QString columnTip(Field column, UiLanguage language) {
    const auto tip = rowColumn(column).tooltip;
    return tip ? languageText(language, tip) : QString();
}

// Choosing the language already in force repeats every step, the reset of the totals included;
// only useQtTranslation returns early.
void applyLanguage(const LanguageTargets& targets, UiLanguage language) {
    targets.controls.window().setWindowTitle(
        QString::fromStdU16String(worksheet::windowCaption(language)));
    targets.optionMarks.markLanguage(language);
    useQtTranslation(language);
    for (const Caption& caption : captionTable())
        setText(targets, caption, language);
    setSpokenTexts(targets.controls, language);
    // Must follow the caption loop, which would otherwise overwrite the totals written here. The
    // callback has to be set: calling an empty std::function throws, and the language would then
    // not be stored.
    targets.languageApplied();
    targets.optionMarks.storeLanguage(language);
}

worksheet::TableHeadings tableHeadings(UiLanguage language) {
    const WindowTexts& texts = windowTexts(language);
    return {
        .rowNumber = fixedTexts.rowNumberHeading,
        .startDate = texts.label1,
        .endDate = texts.label2,
        .coefficient = texts.label3,
        .calendarResult = texts.text5Tip,
        .preferentialResult = texts.text4Tip,
        .note = texts.label5,
        .total = texts.tableTotal,
    };
}

QString noteTitle(UiLanguage language, int row) {
    return rowName(languageText(language, &WindowTexts::label5), language, row);
}

// The words for the note's state are added after spokenText has handled the row name, so they stay
// as the table has them.
QString noteMarkerName(UiLanguage language, int row, bool hasNote) {
    return spokenRowName(languageText(language, &WindowTexts::label5), language, row) +
           QStringLiteral(", ") +
           languageText(language, hasNote ? &WindowTexts::noteHasText : &WindowTexts::noteIsEmpty);
}

void Russian_Click(const LanguageTargets& targets) {
    applyLanguage(targets, UiLanguage::Russian);
}

void Ukraine_Click(const LanguageTargets& targets) {
    applyLanguage(targets, UiLanguage::Ukrainian);
}

void restoreLanguage(const LanguageTargets& targets) {
    // The lambda holds targets by reference, so it is valid only while the caller's targets exist.
    targets.optionMarks.restoreLanguage(
        [&targets](UiLanguage language) { applyLanguage(targets, language); });
}

} // namespace ui
