#pragma once

#include <QString>
#include <optional>

namespace ui {

class MainForm;

// The options of "Настройки" / "Опции": dayout, kof05 and the enterprise type.
// Each handler writes its key at once and recalculates nothing; "Выполнить
// расчет" brings the results in line.
void dayout_Click(MainForm& form);
void kof05_Click(MainForm& form);
void gragd_Click(MainForm& form);
void Sila_Click(MainForm& form);

// The restore steps of the load, in the order the load runs them.
void restoreDayout(MainForm& form);
void restoreKof05(MainForm& form);
// The stored enterprise type; empty when the key is absent or the store
// cannot be read.
std::optional<QString> readEnterpriseType(MainForm& form);
void applyEnterpriseType(MainForm& form, const std::optional<QString>& stored);

} // namespace ui
