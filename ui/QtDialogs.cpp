#include "QtDialogs.h"

#include "NoteEditor.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Qt has no standard "Continue" button; its label follows the system's language
// like the standard ones.
QString continueLabel() {
    switch (QLocale::system().language()) {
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

std::optional<model::Text> QtDialogs::editNote(QWidget* parent, const model::Text& note,
                                               model::UiLanguage language) {
    NoteEditor editor(parent, note, language);
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.note();
}

} // namespace ui
