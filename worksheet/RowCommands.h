#pragma once

#include "FieldBehaviour.h"

namespace worksheet {

// Insert row, delete row and new worksheet. They act at once, on the current
// row, and move texts by plain writing: the change handling of each written
// field recalculates the rows that receive texts.
class RowCommands {
public:
    RowCommands(model::Worksheet& sheet, FieldBehaviour& behaviour, View& view)
        : sheet_(sheet), behaviour_(behaviour), view_(view) {}

    void insertRow();
    void deleteRow();
    void newWorksheet();

private:
    void writeRow(int row, const model::PeriodRow& texts);

    model::Worksheet& sheet_;
    FieldBehaviour& behaviour_;
    View& view_;
};

// The window's caption after a new worksheet, and the title before a file path.
model::Text applicationTitle(model::UiLanguage language);

} // namespace worksheet
