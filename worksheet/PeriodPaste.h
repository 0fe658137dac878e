#pragma once

#include "FieldBehaviour.h"
#include "PastedPeriods.h"

#include <functional>

namespace worksheet {

// Periods pasted from the clerk's other programs fill the rows from the
// current row on, in order, each row calculated as if typed. Rows that hold
// anything are replaced only when the clerk says so; declining fills the
// empty rows alone. Undo takes the paste back as one command.
class PeriodPaste {
public:
    enum class Replace { Yes, No, Cancel };
    struct Count {
        int pasted = 0;
        int skipped = 0;   // lines that held no period
        int didNotFit = 0; // periods beyond the last row

        friend bool operator==(const Count&, const Count&) = default;
    };
    struct Window {
        std::function<Replace()> askReplaceFilledRows;
        // Told when anything was left out, or nothing pasted at all.
        std::function<void(const Count&)> tellCount;
    };

    PeriodPaste(model::Worksheet& sheet, FieldBehaviour& behaviour, Window window)
        : sheet_(sheet), behaviour_(behaviour), window_(std::move(window)) {}

    void paste(model::TextView text);

private:
    model::Worksheet& sheet_;
    FieldBehaviour& behaviour_;
    Window window_;
};

} // namespace worksheet
