/*
 * Builds the texts shown when a file or the settings cannot be read or written, and the question
 * asked before a file is replaced. Most messages join a fixed opening with a reason looked up in
 * one table by FileProblem.
 */
#include "FileMessages.h"

#include "LanguageText.h"
#include "ReasonText.h"

namespace ui {

using files::FileProblem;
using model::FixedTexts;
using model::fixedTexts;

namespace {

// The count is part of the type: a new row needs a higher number than 14, or the array does not
// compile.
constexpr std::array<ReasonText<FileProblem>, 14> reasons{{
    {FileProblem::NotFound, fixedTexts.fileNotFound},
    {FileProblem::FolderMissing, fixedTexts.folderMissing},
    {FileProblem::NotAFile, fixedTexts.notAFile},
    {FileProblem::TooLarge, fixedTexts.fileTooLarge},
    {FileProblem::SizeLimit, fixedTexts.sizeLimit},
    {FileProblem::NoSpace, fixedTexts.noSpace},
    {FileProblem::ReadOnlyMedium, fixedTexts.readOnlyMedium},
    {FileProblem::NoPermission, fixedTexts.noPermission},
    {FileProblem::NameTooLong, fixedTexts.nameTooLong},
    {FileProblem::Busy, fixedTexts.fileBusy},
    {FileProblem::DeviceError, fixedTexts.deviceError},
    {FileProblem::UnsavableCharacters, fixedTexts.unsavableCharacters},
    {FileProblem::ForeignLink, fixedTexts.foreignLink},
    {FileProblem::Other, fixedTexts.otherFileProblem},
}};

} // namespace

QString fileProblemText(FileProblem why) {
    return reasonText(reasons, why);
}

QString cannotOpenMessage(FileProblem why) {
    // These two have a complete message of their own, so no reason is added.
    if (why == FileProblem::NotFound || why == FileProblem::FolderMissing)
        return fixedText(&FixedTexts::openNotFound);
    return fixedText(&FixedTexts::cannotOpen) + fileProblemText(why);
}

QString settingsProblemMessage(SettingsProblem problem, const QString& location) {
    switch (problem) {
    case SettingsProblem::KeptAside:
        return fixedText(&FixedTexts::settingsKeptAside).arg(location);
    case SettingsProblem::CannotRead:
        return fixedText(&FixedTexts::settingsCannotRead).arg(location);
    case SettingsProblem::CannotWrite:
        return fixedText(&FixedTexts::settingsCannotWrite).arg(location);
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

QString cannotSaveMessage(FileProblem why) {
    return fixedText(&FixedTexts::cannotSave) + fileProblemText(why);
}

QString unsavableCharactersMessage(const std::vector<files::UnsavableCharacter>& found) {
    QString message = fixedText(&FixedTexts::unsavableCharactersFound);
    // Each character adds its own piece of text. fromUcs4() also handles those above U+FFFF, which
    // take two UTF-16 units.
    for (const files::UnsavableCharacter& c : found)
        message +=
            fixedText(&FixedTexts::unsavableCharacter).arg(QString::fromUcs4(&c.character, 1));
    return message;
}

QString replaceFileQuestion(const QString& path, const std::optional<QString>& linkTarget) {
    // Both values go in with one arg() call, so a path that itself contains "%2" is not filled in
    // again.
    if (linkTarget)
        return fixedText(&FixedTexts::replaceLink).arg(path, *linkTarget);
    return fixedText(&FixedTexts::replaceFile).arg(path);
}

} // namespace ui
