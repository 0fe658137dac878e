#include "FileMessages.h"
#include "QtDialogs.h"
#include "ui/language/ChosenLocaleFiles.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/window/FitToScreen.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace ui {

namespace {

const QString pzmFilter = fixedText(&FixedTexts::worksheetFilter);
const QString filters = pzmFilter + QStringLiteral(";;") + fixedText(&FixedTexts::allFilesFilter);
const QString saveTitle = fixedText(&FixedTexts::saveFileTitle);

void warn(const QString& title, const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

} // namespace

QString QtDialogs::startFolder() const {
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::optional<QString> QtDialogs::remember(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

// No dialog title: the platform's own titles for opening and saving. The save
// dialog asks nothing about existing files; the command does. A remembered
// name starts the dialog in its folder; without one the dialog starts where
// the last file went, else in the user's documents, never in the folder the
// program happened to be started from.
std::optional<QString> QtDialogs::chooseSavePath(const QString& fileName) {
    return remember(chooseFile(QFileDialog::AcceptSave, fileName));
}

// The dialog itself refuses a name that does not exist, so it adds the
// extension to a bare name before it looks, as the open command would.
std::optional<QString> QtDialogs::chooseOpenPath(const QString& fileName) {
    return remember(chooseFile(QFileDialog::AcceptOpen, fileName));
}

// As QFileDialog's own getOpenFileName and getSaveFileName ask, made to fit
// the screen at any scale.
QString QtDialogs::chooseFile(QFileDialog::AcceptMode mode, const QString& fileName) {
    QFileDialog dialog(QApplication::activeWindow(), {},
                       fileName.isEmpty() ? startFolder() : fileName, filters);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectNameFilter(pzmFilter);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setDefaultSuffix(QStringLiteral("pzm"));
    showFilesInTheChosenLocale(dialog);
    fitIntoScreen(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QtDialogs::Overwrite QtDialogs::askOverwrite(const QString& path,
                                             const std::optional<QString>& linkTarget) {
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        QApplication::activeWindow(), saveTitle, replaceFileQuestion(path, linkTarget),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes:
        return Overwrite::Yes;
    case QMessageBox::No:
        return Overwrite::No;
    default:
        return Overwrite::Cancel;
    }
}

void QtDialogs::showCannotSave(files::FileProblem why, model::UiLanguage language) {
    warn(saveTitle, cannotSaveMessage(why, language));
}

void QtDialogs::showUnsavableCharacters(const std::vector<files::UnsavableCharacter>& found) {
    warn(saveTitle, unsavableCharactersMessage(found));
}

void QtDialogs::showCannotOpen(files::FileProblem why) {
    warn(fixedText(&FixedTexts::openFileTitle), cannotOpenMessage(why));
}

void QtDialogs::showSettingsProblem(settings::SettingsProblem problem, const QString& location) {
    warn(fixedText(&FixedTexts::settingsTitle), settingsProblemMessage(problem, location));
}

} // namespace ui
