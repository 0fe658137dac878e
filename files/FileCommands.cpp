/*
 * Runs the save and open commands between the dialogs, the worksheet and the window. A chosen path
 * becomes the remembered name at once, even if the command then fails, while the file in force
 * changes only after a successful write or read, or by linking. An opened file is read completely
 * before the worksheet is touched, so a failed read leaves the rows as they were.
 */
#include "FileCommands.h"

#include "ReplaceFile.h"
#include "TypedRows.h"
#include "WorksheetFile.h"
#include "worksheet/WindowCaption.h"

#include <QFileInfo>

namespace files {

using model::Field;

// Any full stop in the name counts: "list" becomes "list.pzm", but "list." and "list.txt" stay as
// they are.
QString pathInForce(const QString& chosen) {
    return QFileInfo(chosen).fileName().contains(u'.') ? chosen : chosen + QStringLiteral(".pzm");
}

namespace {

// A file that exists but cannot be read counts as not existing: no question.
bool existsReadable(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isReadable();
}

// The file a link at path leads to; nothing when path is no link the save follows.
std::optional<QString> linkTargetOf(const QString& path) {
    // A problem is dropped here, since the target serves only the overwrite question.
    const std::variant<QString, FileProblem> target = saveTargetOf(path);
    const auto* found = std::get_if<QString>(&target);
    return found && *found != path ? std::optional(*found) : std::nullopt;
}

} // namespace

void FileCommands::showPathInCaption(const QString& path) {
    window_.setCaption(worksheet::windowCaption(window_.language(), path.toStdU16String()));
}

QString FileCommands::dialogStart() const {
    return fileName_.isEmpty() ? window_.lastFolder() : fileName_;
}

void FileCommands::linkTo(const QString& path) {
    fileName_ = path;
    fileInForce_ = path;
    if (!path.isEmpty())
        showPathInCaption(path);
}

bool FileCommands::SaveFile_Click() {
    QString path;
    for (;;) {
        std::optional<QString> chosen = dialogs_.chooseSavePath(dialogStart());
        if (!chosen) {
            showPathInCaption({});
            return false;
        }
        path = pathInForce(*chosen);
        // Remembered before the overwrite question, so after a No the next round's dialog starts
        // from the path just refused.
        fileName_ = path;
        window_.folderUsed(path);
        if (!existsReadable(path))
            break;
        const FileDialogs::Overwrite answer = dialogs_.askOverwrite(path, linkTargetOf(path));
        if (answer == FileDialogs::Overwrite::Cancel)
            return false;
        if (answer == FileDialogs::Overwrite::Yes)
            break;
    }
    // Comes before the write, so a file the user agreed to replace stays intact when the texts
    // cannot be saved.
    if (std::vector<UnsavableCharacter> found = findUnsavableCharacters(sheet_); !found.empty()) {
        dialogs_.showUnsavableCharacters(found);
        return false;
    }
    if (const FileOutcome saved = writeWorksheetFile(path, sheet_); !saved) {
        dialogs_.showCannotSave(*saved.problem(), window_.language());
        return false;
    }
    fileInForce_ = path;
    showPathInCaption(path);
    window_.fileUsed(path);
    return true;
}

// Results are not brought up to date here; the caller has to call recalculateAll afterwards, as
// openChosen does.
void FileCommands::storeContent(const WorksheetFileContent& content) {
    sheet_.setText(Field::EmployeeName, content.employeeName);
    window_.storeRows(typedRowWrites(content.rows));
}

bool FileCommands::OpenFile_Click() {
    if (std::optional<QString> chosen = dialogs_.chooseOpenPath(dialogStart())) {
        // Reported here and not in openChosen, so that a path which came without a dialog does not
        // count as a folder used.
        window_.folderUsed(pathInForce(*chosen));
        return openChosen(*chosen);
    }
    showPathInCaption({});
    window_.recalculateAll();
    return false;
}

bool FileCommands::openChosen(const QString& chosen) {
    const QString path = pathInForce(chosen);
    fileName_ = path;
    const std::variant<WorksheetFileContent, FileProblem> read = readWorksheetFile(path);
    const auto* content = std::get_if<WorksheetFileContent>(&read);
    if (!content) {
        dialogs_.showCannotOpen(std::get<FileProblem>(read));
        return false;
    }
    storeContent(*content);
    fileInForce_ = path;
    showPathInCaption(path);
    window_.recalculateAll();
    window_.fileUsed(path);
    return true;
}

} // namespace files
