#pragma once

#include "model/Options.h"
#include "settings/SettingsStore.h"

#include <functional>
#include <optional>

class QAction;

namespace ui {

// The options as the menu's check marks hold them, and the settings keys
// they are kept in between runs. The option handlers of "Настройки" /
// "Опции" write their key at once and recalculate nothing; "Выполнить
// расчет" brings the results in line.
class OptionMarks {
public:
    struct Marks {
        QAction* dayout;
        QAction* kof05;
        QAction* gragd;
        QAction* sila;
        QAction* selPeriod;
        QAction* selInterval;
        QAction* russian;
        QAction* ukraine;
    };
    // showTypeTexts sets the captions that name the enterprise type.
    OptionMarks(Marks marks, settings::SettingsStore& settings,
                std::function<void(model::EnterpriseType)> showTypeTexts);

    model::Options options() const;
    // Shown by the marks of gragd and Sila, exactly one of which is checked.
    model::EnterpriseType enterpriseType() const;

    void dayout_Click();
    void kof05_Click();
    void gragd_Click();
    void Sila_Click();

    // The restore steps of the load, in the order the load runs them.
    void restoreDayout();
    void restoreKof05();
    // The stored enterprise type; empty when the key is absent or the store
    // cannot be read.
    std::optional<QString> readEnterpriseType() const;
    void applyEnterpriseType(const std::optional<QString>& stored);

    // Checks the input mode's item.
    void markInputMode(model::InputMode mode);
    // Checks the language's item; the language is stored once it is shown.
    void markLanguage(model::UiLanguage language);
    void storeLanguage(model::UiLanguage language);
    // "1" gives Ukrainian and "0" Russian. A text that is no number takes both
    // steps and ends Russian, as on a first start; any other number takes
    // neither.
    void restoreLanguage(const std::function<void(model::UiLanguage)>& applyLanguage) const;

private:
    void showEnterpriseType(model::EnterpriseType type);

    Marks marks_;
    settings::SettingsStore& settings_;
    std::function<void(model::EnterpriseType)> showTypeTexts_;
};

} // namespace ui
