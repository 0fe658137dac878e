/*
 * Shows the program's modal questions and messages and turns the button pressed into an answer of
 * the Dialogs interface. Each method builds its box, blocks until the box closes and keeps nothing
 * in the object. Texts come either from the table of the language passed in or from the fixed
 * texts, and the title is mostly the window's caption. Where a method chooses between answers,
 * only the buttons it names lead to an action; whatever else ends the box counts as Cancel.
 */
#include "QtDialogs.h"

#include "NoteEditor.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"
#include "ui/window/PasteMessage.h"
#include "worksheet/WindowCaption.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <initializer_list>

namespace ui {

namespace {

// These boxes carry the window's bare caption as their title.
QString boxTitle(model::UiLanguage language) {
    return QString::fromStdU16String(worksheet::windowCaption(language));
}

// One button of a question: the standard code that comes back as the result, and the label that
// replaces Qt's own.
struct Answer {
    QMessageBox::StandardButton button;
    QString text;
};

// A question whose standard buttons carry the given texts; the first answer
// is the default and Cancel the escape. Returns the button pressed.
QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& title,
                                        const QString& question,
                                        std::initializer_list<Answer> answers) {
    // The box creates its buttons from this set in the constructor, so the set must be complete
    // before button() can find them below. The order of the answers does not fix the order on
    // screen: Qt lays buttons out by role, as the platform does.
    QMessageBox::StandardButtons buttons;
    for (const Answer& answer : answers)
        buttons |= answer.button;
    QMessageBox box(QMessageBox::Question, title, question, buttons, parent);
    for (const Answer& answer : answers)
        box.button(answer.button)->setText(answer.text);
    // The list must not be empty, since its first element is read here unchecked.
    box.setDefaultButton(answers.begin()->button);
    // Takes effect only if Cancel is among the answers, as both callers see to. Esc and the title
    // bar's close button then return Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    // exec() returns the standard button's code as an int. The cast holds because the box has no
    // custom buttons.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Qt has no standard "Continue" button; its label follows the language of
// Qt's own texts, the default locale, like the standard ones.
QString continueLabel() {
    switch (QLocale().language()) {
    case QLocale::Russian:
        return languageText(model::UiLanguage::Russian, &WindowTexts::continueButton);
    case QLocale::Ukrainian:
        return languageText(model::UiLanguage::Ukrainian, &WindowTexts::continueButton);
    default:
        return fixedText(&FixedTexts::continueButton);
    }
}

} // namespace

// Only informs: the result of exec() is not read, so Cancel, Retry and Continue all just close the
// box.
void QtDialogs::showPeriodError(QWidget* parent, int row) {
    QMessageBox box(QMessageBox::NoIcon, fixedText(&FixedTexts::periodErrorTitle),
                    fixedText(&FixedTexts::periodError), QMessageBox::Cancel | QMessageBox::Retry,
                    parent);
    // The visible text names no row, so a screen reader gets it here. Rows count from zero in the
    // code and from one for the clerk: row 0 is announced as 1.
    box.setAccessibleDescription(fixedText(&FixedTexts::periodErrorRow).arg(row + 1));
    box.addButton(continueLabel(), QMessageBox::AcceptRole);
    box.exec();
}

// The buttons carry the texts of the interface language, whatever language
// Qt's own translation follows.
Dialogs::UnsavedAnswer QtDialogs::askSaveChanges(QWidget* parent, model::UiLanguage language) {
    // Takes a pointer to a member of WindowTexts, so the calls below name just the text they want.
    const auto text = [language](auto member) { return languageText(language, member); };
    switch (askQuestion(parent, boxTitle(language), text(&WindowTexts::saveChanges),
                        {{QMessageBox::Save, text(&WindowTexts::saveButton)},
                         {QMessageBox::Discard, text(&WindowTexts::discardButton)},
                         {QMessageBox::Cancel, text(&WindowTexts::cancelButton)}})) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}

// The standard buttons follow Qt's translation, which follows the interface
// language. Replacing is not the default: the filled rows are the clerk's work.
worksheet::PeriodPaste::Replace QtDialogs::askReplaceFilledRows(QWidget* parent,
                                                                model::UiLanguage language) {
    using Replace = worksheet::PeriodPaste::Replace;
    // Cancel is the only button with the reject role, so Qt makes it the escape button by itself,
    // and Esc ends in the default branch rather than in No.
    switch (QMessageBox::question(parent, languageText(language, &WindowTexts::pastePeriods),
                                  languageText(language, &WindowTexts::replaceFilledRows),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::No)) {
    case QMessageBox::Yes:
        return Replace::Yes;
    case QMessageBox::No:
        return Replace::No;
    default:
        return Replace::Cancel;
    }
}

void QtDialogs::showPasteCount(QWidget* parent, const worksheet::PeriodPaste::Count& count,
                               model::UiLanguage language) {
    QMessageBox::information(parent, languageText(language, &WindowTexts::pastePeriods),
                             pasteCountMessage(count, language));
}

Dialogs::RestoreAnswer QtDialogs::askRestore(QWidget* parent, model::UiLanguage language,
                                             const QString& question) {
    const auto text = [language](auto member) { return languageText(language, member); };
    QMessageBox box(QMessageBox::Question, boxTitle(language), question, QMessageBox::NoButton,
                    parent);
    // Buttons added with a text of their own have no standard code, so the value of exec() cannot
    // tell them apart. The pointers are kept to compare with clickedButton(); the box owns the
    // buttons, so they are valid only while it lives.
    QPushButton* restore = box.addButton(text(&WindowTexts::restoreButton), QMessageBox::YesRole);
    QPushButton* discard =
        box.addButton(text(&WindowTexts::dontRestoreButton), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(text(&WindowTexts::cancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    if (box.clickedButton() == discard)
        return RestoreAnswer::Discard;
    // Neither restoring nor discarding was chosen, so the caller is told to do neither.
    return RestoreAnswer::Cancel;
}

void QtDialogs::showRecoveryBroken(QWidget* parent, model::UiLanguage language,
                                   const QString& keptAs) {
    QMessageBox::warning(parent, boxTitle(language),
                         languageText(language, &WindowTexts::recoveryBroken).arg(keptAs));
}

// Returns true only when the clerk presses the button that goes ahead, labelled for closing or for
// starting anew. Cancel is both default and escape here, so a stray Enter or Esc gives false.
bool QtDialogs::askLeaveIntervals(QWidget* parent, model::UiLanguage language,
                                  LeavingIntervals leaving) {
    const auto text = [language](auto member) { return languageText(language, member); };
    const bool closing = leaving == LeavingIntervals::Close;
    QMessageBox box(
        QMessageBox::Warning, boxTitle(language),
        text(closing ? &WindowTexts::intervalsNotSavedClose : &WindowTexts::intervalsNotSavedNew),
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)
        ->setText(text(closing ? &WindowTexts::closeButton : &WindowTexts::startNewButton));
    box.button(QMessageBox::Cancel)->setText(text(&WindowTexts::cancelButton));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

Dialogs::PrintAnswer QtDialogs::askRecalculateBeforePrint(QWidget* parent,
                                                          model::UiLanguage language) {
    const auto text = [language](auto member) { return languageText(language, member); };
    // Yes stands first and so becomes the default: Enter recalculates before printing.
    switch (askQuestion(parent, boxTitle(language), text(&WindowTexts::recalculateBeforePrint),
                        {{QMessageBox::Yes, text(&WindowTexts::yesButton)},
                         {QMessageBox::No, text(&WindowTexts::noButton)},
                         {QMessageBox::Cancel, text(&WindowTexts::cancelButton)}})) {
    case QMessageBox::Yes:
        return PrintAnswer::Recalculate;
    case QMessageBox::No:
        return PrintAnswer::AsShown;
    default:
        return PrintAnswer::Cancel;
    }
}

// Nothing is returned unless the editor was accepted, so a caller can tell a cancelled edit from a
// note accepted without text. The note is read while the editor still exists.
std::optional<model::Text> QtDialogs::editNote(QWidget* parent, int row, const model::Text& note,
                                               model::UiLanguage language) {
    NoteEditor editor(parent, row, note, language);
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.note();
}

} // namespace ui
