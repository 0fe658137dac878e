#include "OptionMarks.h"

#include "settings/SettingsKeys.h"
#include "settings/StoredNumber.h"

#include <QAction>

namespace ui {

using model::EnterpriseType;
using model::UiLanguage;

namespace {

QString onOffText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void toggle(QAction* item, SettingsStore& settings, SettingsKey key) {
    const bool on = !item->isChecked();
    item->setChecked(on);
    writeSetting(settings, key, onOffText(on));
}

// Replays a stored on/off value as steps: "1" takes the first, "0" the second,
// a text that is no number both in that order, any other number neither.
// false when nothing is stored.
template <typename One, typename Zero>
bool replayStored(const SettingsStore& settings, SettingsKey key, One onOne, Zero onZero) {
    const std::optional<QString> stored = readSetting(settings, key);
    if (!stored)
        return false;
    const std::optional<model::Number> number = storedNumber(*stored);
    if (!number || *number == 1)
        onOne();
    if (!number || *number == 0)
        onZero();
    return true;
}

// "1" clears the mark and "0" sets it, so that the toggle gives back the stored
// state. A text that is no number takes both steps and ends off; any other
// number takes neither and inverts the composition's mark.
void restore(QAction* item, SettingsStore& settings, SettingsKey key) {
    if (replayStored(
            settings, key, [item] { item->setChecked(false); }, [item] { item->setChecked(true); }))
        toggle(item, settings, key);
}

} // namespace

OptionMarks::OptionMarks(Marks marks, SettingsStore& settings,
                         std::function<void(EnterpriseType)> showTypeTexts)
    : marks_(marks), settings_(settings), showTypeTexts_(std::move(showTypeTexts)) {}

model::Options OptionMarks::options() const {
    model::Options o;
    o.enterpriseType = enterpriseType();
    o.dayout = marks_.dayout->isChecked();
    o.kof05 = marks_.kof05->isChecked();
    o.inputMode =
        marks_.selInterval->isChecked() ? model::InputMode::Interval : model::InputMode::Period;
    o.language = marks_.ukraine->isChecked() ? UiLanguage::Ukrainian : UiLanguage::Russian;
    return o;
}

EnterpriseType OptionMarks::enterpriseType() const {
    return marks_.sila->isChecked() ? EnterpriseType::Force : EnterpriseType::Civil;
}

void OptionMarks::dayout_Click() {
    toggle(marks_.dayout, settings_, SettingsKey::Dayout);
}

void OptionMarks::kof05_Click() {
    toggle(marks_.kof05, settings_, SettingsKey::Kof05);
}

void OptionMarks::gragd_Click() {
    writeSetting(settings_, SettingsKey::TipPredpr, QStringLiteral("1"));
    showEnterpriseType(EnterpriseType::Civil);
}

void OptionMarks::Sila_Click() {
    writeSetting(settings_, SettingsKey::TipPredpr, QStringLiteral("0"));
    showEnterpriseType(EnterpriseType::Force);
}

void OptionMarks::restoreDayout() {
    restore(marks_.dayout, settings_, SettingsKey::Dayout);
}

void OptionMarks::restoreKof05() {
    restore(marks_.kof05, settings_, SettingsKey::Kof05);
}

std::optional<QString> OptionMarks::readEnterpriseType() const {
    return readSetting(settings_, SettingsKey::TipPredpr);
}

// The program writes only "1" and "0"; any other text gives civil institution,
// like the empty one, but is left as it is. A value that could not be read is
// not written over either.
void OptionMarks::applyEnterpriseType(const std::optional<QString>& stored) {
    if (stored && stored->isEmpty())
        writeSetting(settings_, SettingsKey::TipPredpr, QStringLiteral("1"));
    const std::optional<model::Number> number = storedNumber(stored.value_or(QString()));
    showEnterpriseType(number && *number == 0 ? EnterpriseType::Force : EnterpriseType::Civil);
}

void OptionMarks::showEnterpriseType(EnterpriseType type) {
    const bool civil = type == EnterpriseType::Civil;
    marks_.sila->setChecked(!civil);
    marks_.gragd->setChecked(civil);
    showTypeTexts_(type);
}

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
    writeSetting(settings_, SettingsKey::Lang, onOffText(language == UiLanguage::Ukrainian));
}

void OptionMarks::restoreLanguage(const std::function<void(UiLanguage)>& applyLanguage) const {
    replayStored(
        settings_, SettingsKey::Lang, [&] { applyLanguage(UiLanguage::Ukrainian); },
        [&] { applyLanguage(UiLanguage::Russian); });
}

} // namespace ui
