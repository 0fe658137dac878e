#pragma once

#include "Composition.h"
#include "RowLineEdit.h"
#include "model/Worksheet.h"

#include <QHash>
#include <QString>
#include <array>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace ui {

class NoteMarker;

// Every control and menu item of the window, filed as the window builds
// them: by type where the code knows what it wants, by name where a data
// table names it ("Label1", "Text1" and a row, "Raschet"). A name that is not
// there stops the program; a lookup never gives a null.
class FormControls {
public:
    // The window itself answers to "MainForm", for its caption.
    explicit FormControls(QWidget& window) : window_(window) {}

    void addControl(const QString& name, QWidget* control);
    void addRowField(model::Field field, int row, RowLineEdit* edit);
    void addNoteMarker(int row, NoteMarker* marker);
    void addPanel(Panel id, QWidget* control);
    void addMenuItem(const QString& name, QAction* item);
    // The language and layout tables name the controls they change; a name
    // that went wrong stops the start, not the first switch of language.
    void checkTableNames() const;

    QWidget& window() const { return window_; }
    RowLineEdit* rowField(model::Field field, int row) const;
    NoteMarker* noteMarker(int row) const;
    QWidget* panel(Panel id) const { return panel_.at(static_cast<std::size_t>(id)); }
    // The name and the two totals, by the worksheet field they show.
    QPlainTextEdit* textBox(model::Field sheetField) const;
    QWidget* control(const QString& name) const;
    QWidget* rowControl(const char* column, int row) const;
    QAction* menuItem(const QString& name) const;
    // Row fields, note markers and the panel, in no particular order.
    const QHash<QString, QWidget*>& controls() const { return controls_; }

private:
    static constexpr std::size_t rowTextFields = 5;

    QWidget& window_;
    std::array<std::array<RowLineEdit*, model::Worksheet::rowCount>, rowTextFields> rowFields_{};
    std::array<NoteMarker*, model::Worksheet::rowCount> markers_{};
    std::array<QWidget*, panelCount> panel_{};
    QHash<QString, QWidget*> controls_;
    QHash<QString, QAction*> menuItems_;
};

} // namespace ui
