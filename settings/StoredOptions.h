#pragma once

#include "SettingsKeys.h"
#include "model/Options.h"

#include <optional>
#include <vector>

namespace settings {

// How the options are kept between runs, and how the load replays what it
// finds. The program writes only "1" and "0"; the load reads any text.

// Writes an on/off option: "1" on, "0" off.
void storeOnOff(SettingsStore& settings, SettingsKey key, bool on);
// The option's mark after the load: "1" clears it and "0" sets it, and the
// option's toggle then inverts it and stores the outcome. A text that is no
// number takes both steps and ends off; any other number takes neither and
// inverts the composition's mark; an absent key reads as the empty text. A
// store that cannot be read leaves the mark as it is and writes nothing.
bool restoreOnOff(SettingsStore& settings, SettingsKey key, bool mark);

// "1" civil institution, "0" force structures.
void storeEnterpriseType(SettingsStore& settings, model::EnterpriseType type);
// The type the load shows for the stored text: "0" and every number equal to
// it give force structures, anything else civil institution. Only an empty
// text is written over ("1"); an unreadable one is not.
model::EnterpriseType restoreEnterpriseType(SettingsStore& settings,
                                            const std::optional<QString>& stored);

// "1" Ukrainian, "0" Russian.
void storeLanguage(SettingsStore& settings, model::UiLanguage language);
// The languages the load switches to, in order: "1" Ukrainian, "0" Russian,
// a text that is no number Ukrainian then Russian, as on a first start; any
// other number or a store that cannot be read none.
std::vector<model::UiLanguage> storedLanguageSteps(const SettingsStore& settings);

} // namespace settings
