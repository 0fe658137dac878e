/*
 * Keeps a saved copy of each kept text and two bits per slot, whether it differs and whether it is
 * filled. An edit updates the bits of its own slot alone, and changed_ hears of it only when any()
 * turns.
 */
#include "UnsavedChanges.h"

namespace worksheet {

using model::Field;

namespace {

// The order gives each field's offset within its row's slots, and the count must equal
// keptRowFields.
constexpr Field keptFields[] = {Field::StartDate, Field::EndDate, Field::Coefficient, Field::Note};

} // namespace

UnsavedChanges::UnsavedChanges(model::Worksheet& sheet, std::function<void(bool)> changed)
    : sheet_(sheet), changed_(std::move(changed)) {
    markSaved();
    sheet_.addObserver([this](Field field, int row) { textChanged(field, row); });
}

// Row 2's note gets slot 2 * 4 + 3 = 11; the name takes the last. Result fields get none, so their
// changes are ignored.
std::optional<std::size_t> UnsavedChanges::slotOf(Field field, int row) const {
    if (field == Field::EmployeeName)
        return slotCount - 1;
    for (std::size_t k = 0; k < keptRowFields; ++k)
        if (keptFields[k] == field)
            return static_cast<std::size_t>(row) * keptRowFields + k;
    return std::nullopt;
}

void UnsavedChanges::markSaved() {
    const bool before = any();
    saved_[slotCount - 1] = sheet_.employeeName();
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        for (Field f : keptFields)
            saved_[*slotOf(f, i)] = sheet_.text(f, i);
    for (std::size_t k = 0; k < slotCount; ++k)
        filled_[k] = !saved_[k].empty();
    differing_.reset();
    if (before)
        changed_(false);
}

void UnsavedChanges::textChanged(Field field, int row) {
    const std::optional<std::size_t> slot = slotOf(field, row);
    if (!slot)
        return;
    const bool before = any();
    const model::Text& text = sheet_.text(field, row);
    differing_[*slot] = text != saved_[*slot];
    filled_[*slot] = !text.empty();
    if (any() != before)
        changed_(any());
}

} // namespace worksheet
