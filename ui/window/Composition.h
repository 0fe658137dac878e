#pragma once

#include "Fonts.h"
#include "model/Worksheet.h"

#include <QString>
#include <optional>
#include <span>

namespace ui {

// The main window as it is composed, in twips; the window builds itself from
// these tables.

inline constexpr int clientWidth = 9735;
inline constexpr int clientHeight = 10110;
// The client area reaches this far beyond the rightmost and the lowest
// control: the composition's own margins, kept by both layouts.
inline constexpr int clientMarginRight = 120;
inline constexpr int clientMarginBottom = 45;
inline constexpr int firstRowTop = 210;
inline constexpr int rowPitch = 330;

struct RowColumn {
    const char* name; // control array name: Text1 ... Label5
    model::Field field;
    int left;
    int width;
    int height;
    Qt::Alignment alignment;
    bool readOnly;
    const char16_t* tooltip; // nullptr: none
};

// Left to right on screen; the calendar result stands left of the preferential one.
std::span<const RowColumn> rowColumns();
const RowColumn& rowColumn(model::Field field);
// "Text1(3)": the column's name and the row's index, as the controls are named.
QString rowControlName(const RowColumn& column, int row);

enum class Kind { Label, MultiLineEdit, Button };

// The panel controls the window reaches by themselves.
enum class Panel {
    Other,
    Name,
    CalendarTotal,
    PreferentialTotal,
    InsertButton,
    DeleteButton,
    DateButton,
    PrintButton,
    OverlapWarning,
    EntryWarning,
    RecoveryWarning,
};
inline constexpr std::size_t panelCount = static_cast<std::size_t>(Panel::RecoveryWarning) + 1;

struct PanelControl {
    const char* name;
    Kind kind;
    int left;
    int top;
    int width;
    int height;
    const char16_t* text;
    FontSpec font;
    bool hidden;
    bool wordWrap;
    bool border;
    Panel id = Panel::Other;
    bool inTotalsGroup = false;   // shown once totals are written, hidden by a new worksheet
    bool periodEntryOnly = false; // hidden in interval entry; the totals group follows showTotals
};

// Column headings and the right-hand panel, in creation order.
std::span<const PanelControl> panelControls();

// The font of the row fields and markers.
inline constexpr FontSpec rowFont{Face::MsSansSerif, 8.25, true};
// The window's default font, used by the buttons.
inline constexpr FontSpec defaultFont{Face::MsSansSerif, 8.25};

// What the window does with a menu item beyond running its handler.
enum class MenuRole {
    None,
    FileCommand,     // offered in period entry only
    PeriodEntryOnly, // offered in period entry only, like the file commands
    RecentFiles,     // a submenu of the recent files, filled when it opens
};

struct MenuEntry {
    int level; // 0: on the menu bar
    const char* name;
    const char16_t* caption;
    const char* shortcut; // nullptr: none
    bool checkable;
    bool checked;
    MenuRole role = MenuRole::None;
};

// The complete menu tree in display order; an entry followed by a deeper one is a submenu.
std::span<const MenuEntry> menuTree();

} // namespace ui
