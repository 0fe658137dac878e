/*
 * Copies the employee's name and then four text fields of each row from a file's content into a
 * new worksheet, file row i going to sheet row i.
 */
#pragma once

#include "files/format/WorksheetFileFormat.h"

// The worksheet the open command makes of a file, before the recalculation.
inline model::Worksheet sheetOf(const files::WorksheetFileContent& content) {
    model::Worksheet sheet;
    sheet.setText(model::Field::EmployeeName, content.employeeName);
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        // Every index below rowCount is read, so rows must hold at least that many.
        const files::WorksheetFileRow& row = content.rows[static_cast<std::size_t>(i)];
        sheet.setText(model::Field::Note, i, row.note);
        sheet.setText(model::Field::StartDate, i, row.startDate);
        sheet.setText(model::Field::EndDate, i, row.endDate);
        sheet.setText(model::Field::Coefficient, i, row.coefficient);
    }
    return sheet;
}
