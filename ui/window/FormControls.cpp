#include "FormControls.h"

#include "LayoutTables.h"
#include "NoteMarker.h"
#include "ui/language/Captions.h"

#include <QPlainTextEdit>

namespace ui {

using model::Field;

void FormControls::addControl(const QString& name, QWidget* control) {
    if (controls_.contains(name))
        qFatal("Two controls named %s", qPrintable(name));
    controls_.insert(name, control);
}

void FormControls::addRowField(Field field, int row, RowLineEdit* edit) {
    rowFields_.at(static_cast<std::size_t>(field)).at(static_cast<std::size_t>(row)) = edit;
}

void FormControls::addNoteMarker(int row, NoteMarker* marker) {
    markers_.at(static_cast<std::size_t>(row)) = marker;
}

void FormControls::addPanel(Panel id, QWidget* control) {
    panel_.at(static_cast<std::size_t>(id)) = control;
}

void FormControls::addMenuItem(const QString& name, QAction* item) {
    if (menuItems_.contains(name))
        qFatal("Two menu items named %s", qPrintable(name));
    menuItems_.insert(name, item);
}

void FormControls::checkTableNames() const {
    for (const Caption& caption : captionTable()) {
        switch (caption.target) {
        case Target::MenuItem:
            menuItem(caption.name);
            break;
        case Target::Control:
            control(caption.name);
            break;
        case Target::RowMarker:
        case Target::RowTooltip:
            rowControl(caption.name, 0);
            break;
        case Target::Window:
        case Target::TotalField:
            break;
        }
    }
    for (const Layout* layout : {&compactLayout(), &standardLayout()}) {
        for (const RowPlace& place : layout->rowColumns)
            rowControl(place.column, 0);
        for (const ControlPlace& place : layout->controls)
            control(place.name);
    }
}

RowLineEdit* FormControls::rowField(Field field, int row) const {
    return rowFields_.at(static_cast<std::size_t>(field)).at(static_cast<std::size_t>(row));
}

NoteMarker* FormControls::noteMarker(int row) const {
    return markers_.at(static_cast<std::size_t>(row));
}

QPlainTextEdit* FormControls::textBox(Field sheetField) const {
    switch (sheetField) {
    case Field::EmployeeName:
        return static_cast<QPlainTextEdit*>(panel(Panel::Name));
    case Field::CalendarTotal:
        return static_cast<QPlainTextEdit*>(panel(Panel::CalendarTotal));
    default:
        return static_cast<QPlainTextEdit*>(panel(Panel::PreferentialTotal));
    }
}

QWidget* FormControls::control(const QString& name) const {
    QWidget* found = controls_.value(name);
    if (!found)
        qFatal("No control named %s", qPrintable(name));
    return found;
}

QWidget* FormControls::rowControl(const char* column, int row) const {
    for (const RowColumn& c : rowColumns())
        if (qstrcmp(c.name, column) == 0)
            return c.field == Field::Note ? static_cast<QWidget*>(noteMarker(row))
                                          : rowField(c.field, row);
    qFatal("No row column named %s", column);
}

QAction* FormControls::menuItem(const QString& name) const {
    QAction* found = menuItems_.value(name);
    if (!found)
        qFatal("No menu item named %s", qPrintable(name));
    return found;
}

} // namespace ui
