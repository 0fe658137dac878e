#include "QtDialogs.h"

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
    switch (QLocale().language()) {
    case QLocale::Russian:
        return QStringLiteral("Продолжить");
    case QLocale::Ukrainian:
        return QStringLiteral("Продовжити");
    default:
        return QStringLiteral("Continue");
    }
}

} // namespace

void QtDialogs::showPeriodError(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ошибка!"),
                    QStringLiteral("Ошибка. Неверно введен период."),
                    QMessageBox::Cancel | QMessageBox::Retry, parent);
    box.addButton(continueLabel(), QMessageBox::AcceptRole);
    box.exec();
}

// The buttons carry the texts of the interface language, whatever language
// Qt's own translation follows.
Dialogs::UnsavedAnswer QtDialogs::askSaveChanges(QWidget* parent, model::UiLanguage language) {
    const model::LanguageTexts& texts = model::languageTexts(language);
    const auto text = [](const char16_t* t) { return QString::fromUtf16(t); };
    QMessageBox box(QMessageBox::Question, QString::fromUtf16(model::languageTexts(language).title),
                    text(texts.saveChanges),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(text(texts.saveButton));
    box.button(QMessageBox::Discard)->setText(text(texts.discardButton));
    box.button(QMessageBox::Cancel)->setText(text(texts.cancelButton));
    box.setDefaultButton(QMessageBox::Save);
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
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.note();
}

} // namespace ui
