#pragma once

#include "FieldBehaviour.h"

namespace worksheet {

// Insert row, delete row and new worksheet. They act at once, on the current
// row. Insert and delete move texts through the field behaviour's writeRows,
// so each row that receives texts is calculated once they are all in place.
class RowCommands {
public:
    RowCommands(model::Worksheet& sheet, FieldBehaviour& behaviour, View& view)
        : sheet_(sheet), behaviour_(behaviour), view_(view) {}

    void insertRow();
    void deleteRow();
    void newWorksheet();

private:
    void focusRowStart(int row);

    model::Worksheet& sheet_;
    FieldBehaviour& behaviour_;
    View& view_;
};

} // namespace worksheet
