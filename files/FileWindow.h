#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"

#include <QString>
#include <span>

namespace files {

// What the save and open commands ask of the window.
class FileWindow {
public:
    virtual ~FileWindow() = default;

    virtual model::UiLanguage language() const = 0;
    virtual void setCaption(const model::Text& caption) = 0;
    virtual void recalculateAll() = 0;
    // Stores the rows of an opened file; the recalculation follows.
    virtual void storeRows(std::span<const model::RowWrite> writes) = 0;
    // Where the dialogs start while no name is remembered: the folder of an
    // earlier run, or empty.
    virtual QString lastFolder() const = 0;
    // A path a dialog yielded, in force; a file written or read.
    virtual void folderUsed(const QString& path) = 0;
    virtual void fileUsed(const QString& path) = 0;
};

} // namespace files
