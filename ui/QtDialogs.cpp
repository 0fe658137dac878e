/*
 * Opens message boxes and the note editor, waits for the clerk's answer and, where the caller
 * needs it, turns the result into a value. The period error takes its extra label from the default
 * locale, while the save question follows the interface language passed in.
 */
#include "QtDialogs.h"

#include "LanguageText.h"
#include "NoteEditor.h"
#include "model/LanguageTexts.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Qt has no standard "Continue" button; its label follows the language of
// Qt's own texts, the default locale, like the standard ones.
QString continueLabel() {
    // Any other locale, German for example, gets the fixed text, which takes no language at all.
    switch (QLocale().language()) {
    case QLocale::Russian:
        return languageText(model::UiLanguage::Russian, &model::LanguageTexts::continueButton);
    case QLocale::Ukrainian:
        return languageText(model::UiLanguage::Ukrainian, &model::LanguageTexts::continueButton);
    default:
        return fixedText(&model::FixedTexts::continueButton);
    }
}

} // namespace

void QtDialogs::showPeriodError(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, fixedText(&model::FixedTexts::periodErrorTitle),
                    fixedText(&model::FixedTexts::periodError),
                    QMessageBox::Cancel | QMessageBox::Retry, parent);
    box.addButton(continueLabel(), QMessageBox::AcceptRole);
    // The result is dropped: Cancel, Retry and Continue all just close the box, and the caller
    // does not learn which was pressed.
    box.exec();
}

// The buttons carry the texts of the interface language, whatever language
// Qt's own translation follows.
Dialogs::UnsavedAnswer QtDialogs::askSaveChanges(QWidget* parent, model::UiLanguage language) {
    using model::LanguageTexts;
    // Takes a pointer to a member of LanguageTexts, so each use below names only the text it
    // wants.
    const auto text = [language](auto member) { return languageText(language, member); };
    QMessageBox box(QMessageBox::Question, text(&LanguageTexts::title),
                    text(&LanguageTexts::saveChanges),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(text(&LanguageTexts::saveButton));
    box.button(QMessageBox::Discard)->setText(text(&LanguageTexts::discardButton));
    box.button(QMessageBox::Cancel)->setText(text(&LanguageTexts::cancelButton));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and the window's close button now answer Cancel, which the switch returns from its
    // default branch.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}

std::optional<model::Text> QtDialogs::editNote(QWidget* parent, int row, const model::Text& note,
                                               model::UiLanguage language) {
    NoteEditor editor(parent, row, note, language);
    // A dismissed editor gives nothing, while an accepted one gives its text even if that is
    // empty, so the caller can tell "leave the note" from "clear it".
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.note();
}

} // namespace ui
