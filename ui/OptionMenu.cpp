#include "OptionMenu.h"

#include "ControlText.h"
#include "MainForm.h"
#include "StoredNumber.h"

#include <QAction>

namespace ui {

using model::EnterpriseType;

namespace {

struct OnOffOption {
    const char* item;
    const char* readKey;
    const char* writeKey; // the handler spells the key its own way; the store folds case
};

constexpr OnOffOption dayoutOption{"dayout", "Dayout", "dayout"};
constexpr OnOffOption kof05Option{"kof05", "kof05", "kof05"};

void toggle(MainForm& form, const OnOffOption& option) {
    QAction* item = form.menuItem(option.item);
    const bool on = !item->isChecked();
    item->setChecked(on);
    form.settings().write(option.writeKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// "1" clears the mark and "0" sets it, so that the toggle gives back the stored
// state. A text that is no number takes both steps and ends off; any other
// number takes neither and inverts the composition's mark.
void restore(MainForm& form, const OnOffOption& option) {
    const std::optional<QString> stored = form.settings().read(option.readKey);
    if (!stored)
        return;
    const std::optional<model::Number> number = storedNumber(*stored);
    QAction* item = form.menuItem(option.item);
    if (!number || *number == 1)
        item->setChecked(false);
    if (!number || *number == 0)
        item->setChecked(true);
    toggle(form, option);
}

struct TypeText {
    const char* control;
    const char16_t* civil;
    const char16_t* force;
};

// Russian in either interface language.
constexpr TypeText typeTexts[] = {
    {"MainForm", u"Расчет стажа работы", u"Тарвелон"},
    {"label6", u"Итого стаж работы -", u"Итого выслуга лет -"},
    {"Label9(0)", u"календарный", u"календарная"},
    {"Label9(1)", u"льготный", u"льготная"},
};

void showEnterpriseType(MainForm& form, EnterpriseType type) {
    const bool civil = type == EnterpriseType::Civil;
    form.menuItem("Sila")->setChecked(!civil);
    form.menuItem("gragd")->setChecked(civil);
    form.setEnterpriseType(type);
    for (const TypeText& text : typeTexts)
        setControlText(form, text.control, QString::fromUtf16(civil ? text.civil : text.force));
}

const QString enterpriseTypeKey = QStringLiteral("TipPredpr");

} // namespace

void dayout_Click(MainForm& form) {
    toggle(form, dayoutOption);
}

void kof05_Click(MainForm& form) {
    toggle(form, kof05Option);
}

void gragd_Click(MainForm& form) {
    form.settings().write(enterpriseTypeKey, QStringLiteral("1"));
    showEnterpriseType(form, EnterpriseType::Civil);
}

void Sila_Click(MainForm& form) {
    form.settings().write(enterpriseTypeKey, QStringLiteral("0"));
    showEnterpriseType(form, EnterpriseType::Force);
}

void restoreDayout(MainForm& form) {
    restore(form, dayoutOption);
}

void restoreKof05(MainForm& form) {
    restore(form, kof05Option);
}

std::optional<QString> readEnterpriseType(MainForm& form) {
    return form.settings().read(enterpriseTypeKey);
}

// The program writes only "1" and "0"; any other text gives civil institution,
// like the empty one, but is left as it is. A value that could not be read is
// not written over either.
void applyEnterpriseType(MainForm& form, const std::optional<QString>& stored) {
    if (stored && stored->isEmpty())
        form.settings().write(enterpriseTypeKey, QStringLiteral("1"));
    const std::optional<model::Number> number = storedNumber(stored.value_or(QString()));
    showEnterpriseType(form,
                       number && *number == 0 ? EnterpriseType::Force : EnterpriseType::Civil);
}

} // namespace ui
