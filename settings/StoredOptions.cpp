/*
 * Turns the on/off options, the enterprise type and the language into "1" or "0" for the store,
 * and stored texts back into settings. storedSteps sorts a text into up to two steps, which
 * restoreOnOff applies to a mark and storedLanguageSteps returns as a list. Results of writes are
 * not passed on to the caller.
 */
#include "StoredOptions.h"

#include "StoredNumber.h"

namespace settings {

using model::EnterpriseType;
using model::UiLanguage;

namespace {

QString onOffText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The steps a stored on/off value takes: "1" the first, "0" the second, a text
// that is no number both in that order, any other number neither. Nothing
// when the store cannot be read.
struct Steps {
    bool first;
    bool second;
};

std::optional<Steps> storedSteps(const SettingsStore& settings, SettingsKey key) {
    const std::optional<QString> stored = readSetting(settings, key);
    if (!stored)
        return std::nullopt;
    const std::optional<model::Number> number = storedNumber(*stored);
    // "1.0" gives {true, false}, "0" gives {false, true}, "abc" and the empty text {true, true},
    // and "2" {false, false}.
    return Steps{!number || *number == 1, !number || *number == 0};
}

} // namespace

void storeOnOff(SettingsStore& settings, SettingsKey key, bool on) {
    writeSetting(settings, key, onOffText(on));
}

bool restoreOnOff(SettingsStore& settings, SettingsKey key, bool mark) {
    const std::optional<Steps> steps = storedSteps(settings, key);
    if (!steps)
        return mark;
    if (steps->first)
        mark = false;
    // Must follow the first step: when both apply, the mark ends true and the option off.
    if (steps->second)
        mark = true;
    // A stored "1" has cleared the mark, so "1" is written back and true returned. With "2" and a
    // mark of true, "0" is written and false returned.
    storeOnOff(settings, key, !mark);
    return !mark;
}

void storeEnterpriseType(SettingsStore& settings, EnterpriseType type) {
    writeSetting(settings, SettingsKey::TipPredpr, onOffText(type == EnterpriseType::Civil));
}

EnterpriseType restoreEnterpriseType(SettingsStore& settings,
                                     const std::optional<QString>& stored) {
    if (stored && stored->isEmpty())
        storeEnterpriseType(settings, EnterpriseType::Civil);
    // An unreadable store counts as the empty text here, which is no number and so gives Civil.
    const std::optional<model::Number> number = storedNumber(stored.value_or(QString()));
    return number && *number == 0 ? EnterpriseType::Force : EnterpriseType::Civil;
}

void storeLanguage(SettingsStore& settings, UiLanguage language) {
    writeSetting(settings, SettingsKey::Lang, onOffText(language == UiLanguage::Ukrainian));
}

std::vector<UiLanguage> storedLanguageSteps(const SettingsStore& settings) {
    const std::optional<Steps> steps = storedSteps(settings, SettingsKey::Lang);
    std::vector<UiLanguage> languages;
    if (steps && steps->first)
        languages.push_back(UiLanguage::Ukrainian);
    if (steps && steps->second)
        languages.push_back(UiLanguage::Russian);
    return languages;
}

} // namespace settings
