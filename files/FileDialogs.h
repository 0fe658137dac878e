#pragma once

#include "FileProblem.h"
#include "files/format/UnsavableCharacters.h"
#include "model/Options.h"

#include <QString>
#include <optional>
#include <vector>

namespace files {

// The questions and messages of the save and open commands, answered by the
// window (or a test).
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    enum class Overwrite { Yes, No, Cancel };

    // The platform's dialogs with the filter "pzm" (*.pzm, preselected) and
    // "Все файлы" (*.*), starting with fileName, or in the folder it names;
    // nothing when cancelled.
    virtual std::optional<QString> chooseSavePath(const QString& fileName) = 0;
    virtual std::optional<QString> chooseOpenPath(const QString& fileName) = 0;
    // "Файл <path> существует. Заменить новым файлом?", Yes being the default;
    // for a link, the file it leads to, which the save replaces.
    virtual Overwrite askOverwrite(const QString& path,
                                   const std::optional<QString>& linkTarget) = 0;
    // "Сохранение не возможно", with the reason.
    virtual void showCannotSave(FileProblem why, model::UiLanguage language) = 0;
    // Tells which characters a file cannot hold, before anything is written.
    virtual void showUnsavableCharacters(const std::vector<UnsavableCharacter>& found) = 0;
    // "Файл не найден" when nothing is there, otherwise that the file cannot
    // be read, with the reason.
    virtual void showCannotOpen(FileProblem why) = 0;
};

} // namespace files
