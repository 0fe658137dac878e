#pragma once

#include "FileDialogs.h"
#include "FileWindow.h"
#include "files/format/WorksheetFileFormat.h"
#include "model/Options.h"
#include "model/Worksheet.h"

#include <QString>

namespace files {

// The save and open commands. One remembered file name serves both dialogs:
// the path in force, the one actually written or read. After either command
// the caption shows the title and the path in force.
class FileCommands {
public:
    FileCommands(model::Worksheet& sheet, FileDialogs& dialogs, FileWindow& window)
        : sheet_(sheet), dialogs_(dialogs), window_(window) {}

    // Each tells whether the worksheet now holds what a file holds: the file
    // was written, or read.
    bool SaveFile_Click();
    bool OpenFile_Click();
    // The open command once the path is chosen: a file named on the command line.
    bool openChosen(const QString& chosen);
    // The file last written or read; empty before any.
    const QString& fileInForce() const { return fileInForce_; }
    // Links the worksheet to the file at path again, as a restored copy of
    // unsaved work was: the dialogs start from it and the caption shows it.
    void linkTo(const QString& path);
    // A new worksheet belongs to no file.
    void unlink() { fileInForce_.clear(); }

private:
    void showPathInCaption(const QString& path);
    // The remembered name, else the last folder.
    QString dialogStart() const;
    void storeContent(const WorksheetFileContent& content);

    model::Worksheet& sheet_;
    FileDialogs& dialogs_;
    FileWindow& window_;
    QString fileName_;
    QString fileInForce_;
};

// The path with ".pzm" added when its file name holds no full stop; full stops
// in folder names do not count.
QString pathInForce(const QString& chosen);

} // namespace files
