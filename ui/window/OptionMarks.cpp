/*
 * Keeps the options in the check marks of the menu items, with no second copy, and builds
 * model::Options from them on request. A click changes the marks and writes the setting; at start
 * the restore methods go the other way, from the settings to the marks. Input mode and language
 * are only marked here, while the work of switching them is done by the callers.
 */
#include "OptionMarks.h"

#include "settings/StoredOptions.h"

#include <QAction>

namespace ui {

using model::EnterpriseType;
using model::UiLanguage;

namespace {

// Relies on the mark still being as it was before the click, which the menu's click wrapper sees
// to. The new state is stored as well as shown.
void toggle(QAction* item, settings::SettingsStore& settings, settings::SettingsKey key) {
    const bool on = !item->isChecked();
    item->setChecked(on);
    settings::storeOnOff(settings, key, on);
}

void restore(QAction* item, settings::SettingsStore& settings, settings::SettingsKey key) {
    item->setChecked(settings::restoreOnOff(settings, key, item->isChecked()));
}

} // namespace

OptionMarks::OptionMarks(Marks marks, settings::SettingsStore& settings,
                         std::function<void(EnterpriseType)> showTypeTexts)
    : marks_(marks), settings_(settings), showTypeTexts_(std::move(showTypeTexts)) {}

model::Options OptionMarks::options() const {
    model::Options o;
    o.enterpriseType = enterpriseType();
    o.dayout = marks_.dayout->isChecked();
    o.kof05 = marks_.kof05->isChecked();
    // One item of each pair decides, and its partner is not consulted. If neither is checked, the
    // answer is Period, Russian and Civil.
    o.inputMode =
        marks_.selInterval->isChecked() ? model::InputMode::Interval : model::InputMode::Period;
    o.language = marks_.ukraine->isChecked() ? UiLanguage::Ukrainian : UiLanguage::Russian;
    return o;
}

EnterpriseType OptionMarks::enterpriseType() const {
    return marks_.sila->isChecked() ? EnterpriseType::Force : EnterpriseType::Civil;
}

void OptionMarks::dayout_Click() {
    toggle(marks_.dayout, settings_, settings::SettingsKey::Dayout);
}

void OptionMarks::kof05_Click() {
    toggle(marks_.kof05, settings_, settings::SettingsKey::Kof05);
}

// Sets the type instead of toggling it, so choosing the type already in force leaves its mark on.
void OptionMarks::gragd_Click() {
    settings::storeEnterpriseType(settings_, EnterpriseType::Civil);
    showEnterpriseType(EnterpriseType::Civil);
}

void OptionMarks::Sila_Click() {
    settings::storeEnterpriseType(settings_, EnterpriseType::Force);
    showEnterpriseType(EnterpriseType::Force);
}

void OptionMarks::restoreDayout() {
    restore(marks_.dayout, settings_, settings::SettingsKey::Dayout);
}

void OptionMarks::restoreKof05() {
    restore(marks_.kof05, settings_, settings::SettingsKey::Kof05);
}

std::optional<QString> OptionMarks::readEnterpriseType() const {
    return settings::readSetting(settings_, settings::SettingsKey::TipPredpr);
}

// Takes the value read earlier by readEnterpriseType, so the load can do other steps between
// reading and showing.
void OptionMarks::applyEnterpriseType(const std::optional<QString>& stored) {
    showEnterpriseType(settings::restoreEnterpriseType(settings_, stored));
}

// Both marks are set on every call, which keeps exactly one checked. The captions follow last,
// when enterpriseType() already gives the new type.
void OptionMarks::showEnterpriseType(EnterpriseType type) {
    const bool civil = type == EnterpriseType::Civil;
    marks_.sila->setChecked(!civil);
    marks_.gragd->setChecked(civil);
    showTypeTexts_(type);
}

// options() reports the new mode only once this has run.
void OptionMarks::markInputMode(model::InputMode mode) {
    marks_.selInterval->setChecked(mode == model::InputMode::Interval);
    marks_.selPeriod->setChecked(mode == model::InputMode::Period);
}

void OptionMarks::markLanguage(UiLanguage language) {
    const bool ukrainian = language == UiLanguage::Ukrainian;
    marks_.russian->setChecked(!ukrainian);
    marks_.ukraine->setChecked(ukrainian);
}

void OptionMarks::storeLanguage(UiLanguage language) {
    settings::storeLanguage(settings_, language);
}

void OptionMarks::restoreLanguage(const std::function<void(UiLanguage)>& applyLanguage) const {
    // Steps are applied in the order given, so the last one decides; with no steps the language
    // stays as it is.
    for (UiLanguage language : settings::storedLanguageSteps(settings_))
        applyLanguage(language);
}

} // namespace ui
