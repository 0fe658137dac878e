/*
 * Turns problem codes, paths and unsavable characters into the messages shown to the clerk.
 * Constant tables pair codes with texts, and the public functions either append the text found to
 * a fixed opening or fill placeholders in a fixed sentence. A failed save looks in the table for
 * the interface language first and falls back on the general reasons.
 */
#include "FileMessages.h"

#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/language/ReasonText.h"

#include <algorithm>

namespace ui {

using files::FileProblem;

namespace {

// ForeignLink stands here as well as in inLanguage, because fileProblemText consults this table
// alone. The array size must grow with the rows.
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

// These are whole messages, returned without the cannotSave opening, unlike the reasons above.
constexpr std::array<LanguageMessage<FileProblem>, 1> inLanguage{{
    {FileProblem::ForeignLink, &WindowTexts::cannotSaveForeignLink},
}};

} // namespace

QString fileProblemText(FileProblem why) {
    return reasonText(reasons, why);
}

QString cannotOpenMessage(FileProblem why) {
    // A missing folder reads the same as a missing file, and no reason follows. Busy, for one,
    // gets the cannotOpen opening and then its reason.
    if (why == FileProblem::NotFound || why == FileProblem::FolderMissing)
        return fixedText(&FixedTexts::openNotFound);
    return fixedText(&FixedTexts::cannotOpen) + fileProblemText(why);
}

QString settingsProblemMessage(settings::SettingsProblem problem, const QString& location) {
    switch (problem) {
    case settings::SettingsProblem::KeptAside:
        return fixedText(&FixedTexts::settingsKeptAside).arg(location);
    case settings::SettingsProblem::CannotRead:
        return fixedText(&FixedTexts::settingsCannotRead).arg(location);
    case settings::SettingsProblem::CannotWrite:
        return fixedText(&FixedTexts::settingsCannotWrite).arg(location);
    }
    return {};
}

QString cannotSaveMessage(FileProblem why, model::UiLanguage language) {
    if (std::optional<QString> message = languageMessage(inLanguage, why, language))
        return *message;
    return fixedText(&FixedTexts::cannotSave) + fileProblemText(why);
}

namespace {

constexpr std::array<std::pair<model::Field, const char16_t * FixedTexts::*>, 7> fieldNames{{
    {model::Field::StartDate, &FixedTexts::startDateName},
    {model::Field::EndDate, &FixedTexts::endDateName},
    {model::Field::Coefficient, &FixedTexts::coefficientName},
    {model::Field::CalendarResult, &FixedTexts::calendarResultName},
    {model::Field::PreferentialResult, &FixedTexts::preferentialResultName},
    {model::Field::Note, &FixedTexts::noteName},
    {model::Field::EmployeeName, &FixedTexts::employeeNameName},
}};

QString fieldName(model::Field field) {
    const auto* found = std::find_if(fieldNames.begin(), fieldNames.end(),
                                     [field](const auto& entry) { return entry.first == field; });
    // A field without a row in the table gets an empty name.
    return found == fieldNames.end() ? QString() : fixedText(found->second);
}

// Marks that show nothing, or turn the text around them, are named only by
// their code point.
bool showsItself(char32_t character) {
    // A no-break space, U+00A0, fails the last test and is named by its code alone, while a letter
    // such as U+4E2D passes all three.
    return QChar::isPrint(character) && QChar::category(character) != QChar::Other_Format &&
           QChar::category(character) != QChar::Separator_Space;
}

} // namespace

// The parts are appended in the order found; an empty list leaves just the opening sentence.
QString unsavableCharactersMessage(const std::vector<files::UnsavableCharacter>& found) {
    QString message = fixedText(&FixedTexts::unsavableCharactersFound);
    for (const files::UnsavableCharacter& c : found) {
        // Rows count from 0 in the data and from 1 for the clerk, so row 0 is shown as 1. Fields
        // outside the rows are named without a number.
        const QString where = model::isRowField(c.field)
                                  ? fixedText(&FixedTexts::unsavableInRow)
                                        .arg(QString::number(c.row + 1), fieldName(c.field))
                                  : fieldName(c.field);
        // Upper-case hexadecimal, padded to at least four digits: 0x416 gives 0416, and 0x1F600
        // stays 1F600.
        message +=
            fixedText(&FixedTexts::unsavableCodePoint)
                .arg(where, QString::number(c.character, 16).toUpper().rightJustified(4, u'0'));
        if (showsItself(c.character))
            message +=
                fixedText(&FixedTexts::unsavableCharacter).arg(QString::fromUcs4(&c.character, 1));
    }
    return message;
}

QString replaceFileQuestion(const QString& path, const std::optional<QString>& linkTarget) {
    // Both paths go into one arg call, which fills the placeholders in a single pass, so a "%2"
    // within a file name stays as it is.
    if (linkTarget)
        return fixedText(&FixedTexts::replaceLink).arg(path, *linkTarget);
    return fixedText(&FixedTexts::replaceFile).arg(path);
}

} // namespace ui
