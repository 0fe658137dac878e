#pragma once

#include "Composition.h"
#include "RowLineEdit.h"
#include "model/Worksheet.h"

#include <array>
#include <span>
#include <vector>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace ui {

class NoteMarker;

// Every control and menu item of the window, filed by its id as the window
// builds them: a row field by its field and row, a panel control by its
// Panel, a menu item by its MenuItem.
class FormControls {
public:
    explicit FormControls(QWidget& window) : window_(window) {}

    void addRowField(model::Field field, int row, RowLineEdit* edit);
    void addNoteMarker(int row, NoteMarker* marker);
    void addPanel(Panel id, QWidget* control);
    void addMenuItem(MenuItem id, QAction* item);

    QWidget& window() const { return window_; }
    RowLineEdit* rowField(model::Field field, int row) const;
    NoteMarker* noteMarker(int row) const;
    // A row's control of the column: its field, or for Field::Note its marker.
    QWidget* rowControl(model::Field column, int row) const;
    QWidget* panel(Panel id) const { return panel_[static_cast<std::size_t>(id)]; }
    // The name and the two totals, by the worksheet field they show.
    QPlainTextEdit* textBox(model::Field sheetField) const;
    QAction* menuItem(MenuItem id) const { return menuItems_[static_cast<std::size_t>(id)]; }
    // Row fields, note markers and the panel, in the order they were made.
    std::span<QWidget* const> all() const { return all_; }

private:
    static constexpr std::size_t rowTextFields = 5;

    QWidget& window_;
    std::array<std::array<RowLineEdit*, model::Worksheet::rowCount>, rowTextFields> rowFields_{};
    std::array<NoteMarker*, model::Worksheet::rowCount> markers_{};
    std::array<QWidget*, panelCount> panel_{};
    std::array<QAction*, menuItemCount> menuItems_{};
    std::vector<QWidget*> all_;
};

} // namespace ui
