#pragma once

#include "files/FileProblem.h"
#include "files/format/UnsavableCharacters.h"
#include "model/Options.h"
#include "settings/SettingsProblem.h"

#include <QString>

namespace ui {

// What the clerk is told about a file problem, in words without system terms.
QString fileProblemText(files::FileProblem why);
// "Сохранение не возможно" with the reason, in Russian like every file message
// but the refusal of a planted link, which speaks the interface language.
QString cannotSaveMessage(files::FileProblem why, model::UiLanguage language);
// "Файл не найден" when nothing is at the path; a file that is there but cannot
// be read is not called missing.
QString cannotOpenMessage(files::FileProblem why);

// The save refused for the characters a file cannot hold, each one named.
QString unsavableCharactersMessage(const std::vector<files::UnsavableCharacter>& found);
// Asked before a save replaces the file at path.
QString replaceFileQuestion(const QString& path, const std::optional<QString>& linkTarget = {});

// What became of the settings file at location, and what that means for the
// clerk's options.
QString settingsProblemMessage(settings::SettingsProblem problem, const QString& location);

} // namespace ui
