/*
 * Files pointers to the window's controls under their ids and finds them again. The add methods
 * must run before the lookups, since an empty slot gives a null pointer. Nothing here deletes a
 * control.
 */
#include "FormControls.h"

#include "NoteMarker.h"

#include <QPlainTextEdit>

namespace ui {

using model::Field;

void FormControls::addRowField(Field field, int row, RowLineEdit* edit) {
    // at() throws for a field outside the five text columns or a row out of range; a negative row
    // becomes a huge index and throws too.
    rowFields_.at(static_cast<std::size_t>(field)).at(static_cast<std::size_t>(row)) = edit;
    all_.push_back(edit);
}

void FormControls::addNoteMarker(int row, NoteMarker* marker) {
    markers_.at(static_cast<std::size_t>(row)) = marker;
    all_.push_back(marker);
}

void FormControls::addPanel(Panel id, QWidget* control) {
    panel_[static_cast<std::size_t>(id)] = control;
    all_.push_back(control);
}

void FormControls::addMenuItem(MenuItem id, QAction* item) {
    // An action is not a widget, so it stays out of all_.
    menuItems_[static_cast<std::size_t>(id)] = item;
}

RowLineEdit* FormControls::rowField(Field field, int row) const {
    return rowFields_.at(static_cast<std::size_t>(field)).at(static_cast<std::size_t>(row));
}

NoteMarker* FormControls::noteMarker(int row) const {
    return markers_.at(static_cast<std::size_t>(row));
}

QWidget* FormControls::rowControl(Field column, int row) const {
    if (column == Field::Note)
        return noteMarker(row);
    return rowField(column, row);
}

QPlainTextEdit* FormControls::textBox(Field sheetField) const {
    switch (sheetField) {
    case Field::EmployeeName:
        return static_cast<QPlainTextEdit*>(panel(Panel::Name));
    case Field::CalendarTotal:
        return static_cast<QPlainTextEdit*>(panel(Panel::CalendarTotal));
    // Any field but the name and the calendar total ends here, so callers must pass only the three
    // box fields.
    default:
        return static_cast<QPlainTextEdit*>(panel(Panel::PreferentialTotal));
    }
}

} // namespace ui
