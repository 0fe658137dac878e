/*
 * Applies an interface language to the main window and builds the names a screen reader speaks.
 * applyLanguage() walks the caption table, and setText() sends each entry to the window, a menu
 * item, a control, a total or a whole column of rows. The menu handlers and the restore step both
 * go through it, so a language restored at load takes the same steps as one picked by hand.
 */
#include "InterfaceLanguage.h"

#include "Captions.h"
#include "ControlText.h"
#include "LanguageText.h"
#include "MainForm.h"
#include "NoteMarker.h"
#include "QtTranslation.h"
#include "model/LanguageTexts.h"

#include <QAction>

namespace ui {

using model::UiLanguage;

namespace {

// A screen reader names a row field by the caption of its column.
struct SpokenColumn {
    const char* column;
    const char* captionOf;
};

// The first three fields have a heading label to borrow from. Text5 and Text4 share one heading on
// screen, so their own tooltip captions tell them apart.
constexpr SpokenColumn spokenColumns[] = {
    {"Text1", "Label1"}, {"Text2", "Label2"}, {"Text3", "Label3"},
    {"Text5", "Text5"},  {"Text4", "Text4"},
};

QString textOf(const Caption& caption, UiLanguage language) {
    return languageText(language, caption.text);
}

// Any name but "Text7" gives the preferential total, so call this only for TotalField entries.
model::Field totalField(const char* name) {
    return qstrcmp(name, "Text7") == 0 ? model::Field::CalendarTotal
                                       : model::Field::PreferentialTotal;
}

void setText(MainForm& form, const Caption& caption, UiLanguage language) {
    const QString text = textOf(caption, language);
    switch (caption.target) {
    case Target::Window:
    case Target::Control:
        setControlText(form, caption.name, text);
        break;
    case Target::MenuItem:
        form.controls().menuItem(caption.name)->setText(text);
        break;
    case Target::TotalField:
        form.sheet().setText(totalField(caption.name), text.toStdU16String());
        break;
    case Target::RowMarker:
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            setControlText(form.controls().rowControl(caption.name, row), text);
        break;
    case Target::RowTooltip:
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            form.controls().rowControl(caption.name, row)->setToolTip(text);
        break;
    }
}

// Rows count from 0 in the code and from 1 in speech, so row 0 is spoken as 1.
QString rowName(const QString& heading, UiLanguage language, int row) {
    return QStringLiteral("%1, %2 %3")
        .arg(heading, languageText(language, &model::LanguageTexts::rowWord))
        .arg(row + 1);
}

} // namespace

// A marker's name includes whether it shows a note at this moment, so it goes out of date when
// that changes.
void setSpokenTexts(MainForm& form, UiLanguage language) {
    for (const SpokenColumn& spoken : spokenColumns) {
        const QString heading = captionText(spoken.captionOf, language);
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            form.controls()
                .rowControl(spoken.column, row)
                ->setAccessibleName(rowName(heading, language, row));
    }
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        NoteMarker* marker = form.controls().noteMarker(row);
        marker->setAccessibleName(noteMarkerName(language, row, marker->showsNote()));
    }
    QWidget* dateButton = form.controls().panel(Panel::DateButton);
    dateButton->setToolTip(languageText(language, &model::LanguageTexts::dateButtonTip));
    dateButton->setAccessibleDescription(
        languageText(language, &model::LanguageTexts::dateButtonDescription));
}

// Takes the first entry with this name and gives an empty text if there is none.
QString captionText(const char* name, UiLanguage language) {
    for (const Caption& caption : captionTable())
        if (qstrcmp(caption.name, name) == 0)
            return textOf(caption, language);
    return {};
}

// The order matters: the caption loop resets the totals, so they can be summed again only after
// it. The test uses isHidden(), which looks at the field's own state, so it also works while the
// window is not yet on screen.
void applyLanguage(MainForm& form, UiLanguage language) {
    for (const Caption& caption : captionTable())
        if (caption.target == Target::Window)
            setText(form, caption, language);
    form.optionMarks().markLanguage(language);
    useQtTranslation(language);
    for (const Caption& caption : captionTable())
        if (caption.target != Target::Window)
            setText(form, caption, language);
    setSpokenTexts(form, language);
    // The reset leaves totals that contradict the rows, and the report prints
    // them: once totals are shown in period entry, write them again at once.
    if (form.optionMarks().options().inputMode == model::InputMode::Period &&
        !form.controls().panel(Panel::CalendarTotal)->isHidden())
        form.behaviour().calculation().refreshTotals();
    form.refreshOverlapMarks();
    form.optionMarks().storeLanguage(language);
}

QString noteTitle(UiLanguage language, int row) {
    return rowName(captionText("Label5", language), language, row);
}

// Extends the editor's title, so the spoken name and the title of a row begin alike.
QString noteMarkerName(UiLanguage language, int row, bool hasNote) {
    return noteTitle(language, row) + QStringLiteral(", ") +
           languageText(language, hasNote ? &model::LanguageTexts::noteHasText
                                          : &model::LanguageTexts::noteIsEmpty);
}

void Russian_Click(MainForm& form) {
    applyLanguage(form, UiLanguage::Russian);
}

void Ukraine_Click(MainForm& form) {
    applyLanguage(form, UiLanguage::Ukrainian);
}

// The callback holds a reference to the form, which must therefore outlive it. Passing through
// applyLanguage() also stores the language again.
void restoreLanguage(MainForm& form) {
    form.optionMarks().restoreLanguage(
        [&form](UiLanguage language) { applyLanguage(form, language); });
}

} // namespace ui
