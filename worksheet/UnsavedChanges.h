#pragma once

#include "model/Worksheet.h"

#include <array>
#include <bitset>
#include <functional>

namespace worksheet {

// Whether closing would lose work: the texts a file keeps (the name and each
// row's dates, coefficient and note) differ from the ones last saved or
// opened, and are not all empty, since an empty worksheet loses nothing.
// Typing a text back to what it was is no change.
class UnsavedChanges {
public:
    // changed(bool) is told whenever the answer turns.
    UnsavedChanges(model::Worksheet& sheet, std::function<void(bool)> changed);

    bool any() const { return differing_.any() && filled_.any(); }
    // Changes to more than the name: the rows' texts or notes.
    bool anyBesidesName() const { return (differing_ & ~nameSlot()).any() && filled_.any(); }
    // The worksheet as it is now is the saved one.
    void markSaved();

private:
    static constexpr std::size_t keptRowFields = 4;
    static constexpr std::size_t slotCount = model::Worksheet::rowCount * keptRowFields + 1;

    static std::bitset<slotCount> nameSlot() { return std::bitset<slotCount>().set(slotCount - 1); }
    void textChanged(model::Field field, int row);
    std::optional<std::size_t> slotOf(model::Field field, int row) const;

    model::Worksheet& sheet_;
    std::function<void(bool)> changed_;
    std::array<model::Text, slotCount> saved_;
    std::bitset<slotCount> differing_;
    std::bitset<slotCount> filled_;
};

} // namespace worksheet
