#pragma once

#include "model/Worksheet.h"

#include <array>
#include <bitset>
#include <functional>

namespace worksheet {

// Whether the worksheet differs from what was last saved or opened, or from
// an empty one: the texts a file keeps (the name and each row's dates,
// coefficient and note) compared with the ones kept at that moment. Typing a
// text back to what it was is no change.
class UnsavedChanges {
public:
    // changed(bool) is told whenever the answer turns.
    UnsavedChanges(model::Worksheet& sheet, std::function<void(bool)> changed);

    bool any() const { return differing_.any(); }
    // The worksheet as it is now is the saved one.
    void markSaved();

private:
    static constexpr std::size_t keptRowFields = 4;
    static constexpr std::size_t slotCount = model::Worksheet::rowCount * keptRowFields + 1;

    void textChanged(model::Field field, int row);
    std::optional<std::size_t> slotOf(model::Field field, int row) const;

    model::Worksheet& sheet_;
    std::function<void(bool)> changed_;
    std::array<model::Text, slotCount> saved_;
    std::bitset<slotCount> differing_;
};

} // namespace worksheet
