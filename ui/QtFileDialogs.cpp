/*
 * Asks for the paths of files to open or save and reports file problems, with each box placed over
 * whichever window of the program is active at that moment. Saving is split in two: choosing a
 * path and, separately, asking whether an existing file may be replaced. Warnings share one helper
 * and differ only in title and text.
 */
#include "FileMessages.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace ui {

namespace {

const QString pzmFilter = QStringLiteral("pzm (*.pzm)");
// Built from pzmFilter, which must stay above it: constants in one source file are initialised in
// the order of their definition.
const QString filters = pzmFilter + QStringLiteral(";;Все файлы (*.*)");
const QString saveTitle = QStringLiteral("Сохранить файл");

// Qt's file dialogs return an empty path when the clerk cancels; callers see that as no value.
std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void warn(const QString& title, const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

} // namespace

// No dialog title: the platform's own titles for opening and saving. The save
// dialog asks nothing about existing files; the command does.
std::optional<QString> QtDialogs::chooseSavePath(const QString& fileName) {
    // Must equal one entry of filters to be preselected. Qt writes the clerk's pick back into this
    // local, where it is dropped.
    QString selected = pzmFilter;
    // The name goes in as Qt's starting place: a path in it selects the folder, and its last part
    // fills the name field.
    return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), {}, fileName, filters,
                                               &selected, QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> QtDialogs::chooseOpenPath(const QString& fileName) {
    QString selected = pzmFilter;
    return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), {}, fileName, filters,
                                               &selected));
}

QtDialogs::Overwrite QtDialogs::askOverwrite(const QString& path) {
    // Yes is the default button, so Enter alone agrees to the replacement.
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        QApplication::activeWindow(), saveTitle,
        QStringLiteral("Файл ") + path + QStringLiteral(" существует. Заменить новым файлом?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes:
        return Overwrite::Yes;
    case QMessageBox::No:
        return Overwrite::No;
    // Closing the box or pressing Escape lands here, apart from an explicit No.
    default:
        return Overwrite::Cancel;
    }
}

void QtDialogs::showCannotSave(files::FileProblem why) {
    warn(saveTitle, cannotSaveMessage(why));
}

void QtDialogs::showUnsavableCharacters(const std::vector<files::UnsavableCharacter>& found) {
    QString list;
    // Each character is one whole code point, which may need two UTF-16 units in the QString. For
    // ї and € the list reads " «ї» «€»", its leading space following the colon.
    for (const files::UnsavableCharacter& c : found)
        list += QStringLiteral(" «") + QString::fromUcs4(&c.character, 1) + u'»';
    warn(saveTitle,
         QStringLiteral("Сохранение не возможно: эти символы нельзя записать в файл:") + list);
}

void QtDialogs::showCannotOpen(files::FileProblem why) {
    warn(QStringLiteral("Открыть файл"), cannotOpenMessage(why));
}

void QtDialogs::showSettingsProblem(SettingsProblem problem, const QString& location) {
    warn(QStringLiteral("Настройки"), settingsProblemMessage(problem, location));
}

} // namespace ui
