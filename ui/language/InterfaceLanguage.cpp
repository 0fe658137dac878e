#include "InterfaceLanguage.h"

#include "Captions.h"
#include "LanguageText.h"
#include "QtTranslation.h"
#include "model/LanguageTexts.h"
#include "ui/window/Composition.h"
#include "ui/window/ControlText.h"
#include "ui/window/FormControls.h"
#include "ui/window/NoteMarker.h"
#include "ui/window/OptionMarks.h"
#include "ui/window/SpokenText.h"

#include <QAction>

namespace ui {

using model::UiLanguage;

namespace {

// A screen reader names a row field by the caption of its column.
struct SpokenColumn {
    const char* column;
    const char* captionOf;
};

constexpr SpokenColumn spokenColumns[] = {
    {"Text1", "Label1"}, {"Text2", "Label2"}, {"Text3", "Label3"},
    {"Text5", "Text5"},  {"Text4", "Text4"},
};

QString textOf(const Caption& caption, UiLanguage language) {
    return languageText(language, caption.text);
}

model::Field totalField(const char* name) {
    return qstrcmp(name, "Text7") == 0 ? model::Field::CalendarTotal
                                       : model::Field::PreferentialTotal;
}

void setText(const LanguageTargets& targets, const Caption& caption, UiLanguage language) {
    const QString text = textOf(caption, language);
    switch (caption.target) {
    case Target::Window:
    case Target::Control:
        setControlText(targets.controls, caption.name, text);
        break;
    case Target::MenuItem:
        targets.controls.menuItem(caption.name)->setText(text);
        break;
    case Target::TotalField:
        targets.sheet.setText(totalField(caption.name), text.toStdU16String());
        break;
    case Target::RowMarker:
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            setControlText(targets.controls.rowControl(caption.name, row), text);
        break;
    case Target::RowTooltip:
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            targets.controls.rowControl(caption.name, row)->setToolTip(text);
        break;
    }
}

QString rowName(const QString& heading, UiLanguage language, int row) {
    return QStringLiteral("%1, %2 %3")
        .arg(heading, languageText(language, &model::LanguageTexts::rowWord))
        .arg(row + 1);
}

QString spokenRowName(const QString& heading, UiLanguage language, int row) {
    return spokenText(rowName(heading, language, row));
}

} // namespace

void setSpokenTexts(const FormControls& controls, UiLanguage language) {
    for (const SpokenColumn& spoken : spokenColumns) {
        const QString heading = captionText(spoken.captionOf, language);
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            controls.rowControl(spoken.column, row)
                ->setAccessibleName(spokenRowName(heading, language, row));
    }
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        NoteMarker* marker = controls.noteMarker(row);
        marker->setAccessibleName(noteMarkerName(language, row, marker->showsNote()));
    }
    controls.panel(Panel::Name)->setAccessibleName(spokenText(captionText("Label7", language)));
    controls.panel(Panel::CalendarTotal)
        ->setAccessibleName(languageText(language, &model::LanguageTexts::calendarTotalName));
    controls.panel(Panel::PreferentialTotal)
        ->setAccessibleName(languageText(language, &model::LanguageTexts::preferentialTotalName));
    QWidget* dateButton = controls.panel(Panel::DateButton);
    dateButton->setToolTip(languageText(language, &model::LanguageTexts::dateButtonTip));
    dateButton->setAccessibleDescription(
        languageText(language, &model::LanguageTexts::dateButtonDescription));
}

QString captionText(const char* name, UiLanguage language) {
    for (const Caption& caption : captionTable())
        if (qstrcmp(caption.name, name) == 0)
            return textOf(caption, language);
    return {};
}

void applyLanguage(const LanguageTargets& targets, UiLanguage language) {
    for (const Caption& caption : captionTable())
        if (caption.target == Target::Window)
            setText(targets, caption, language);
    targets.optionMarks.markLanguage(language);
    useQtTranslation(language);
    for (const Caption& caption : captionTable())
        if (caption.target != Target::Window)
            setText(targets, caption, language);
    setSpokenTexts(targets.controls, language);
    targets.languageApplied();
    targets.optionMarks.storeLanguage(language);
}

QString noteTitle(UiLanguage language, int row) {
    return rowName(captionText("Label5", language), language, row);
}

QString noteMarkerName(UiLanguage language, int row, bool hasNote) {
    return spokenRowName(captionText("Label5", language), language, row) + QStringLiteral(", ") +
           languageText(language, hasNote ? &model::LanguageTexts::noteHasText
                                          : &model::LanguageTexts::noteIsEmpty);
}

void Russian_Click(const LanguageTargets& targets) {
    applyLanguage(targets, UiLanguage::Russian);
}

void Ukraine_Click(const LanguageTargets& targets) {
    applyLanguage(targets, UiLanguage::Ukrainian);
}

void restoreLanguage(const LanguageTargets& targets) {
    targets.optionMarks.restoreLanguage(
        [&targets](UiLanguage language) { applyLanguage(targets, language); });
}

} // namespace ui
