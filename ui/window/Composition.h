#pragma once

#include "Fonts.h"
#include "model/Worksheet.h"
#include "ui/language/WindowTexts.h"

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
    const char16_t* WindowTexts::*tooltip; // nullptr: none
};

// Left to right on screen; the calendar result stands left of the preferential one.
std::span<const RowColumn> rowColumns();
const RowColumn& rowColumn(model::Field field);
// "Text1(3)": the column's name and the row's index, as the controls are named.
QString rowControlName(const RowColumn& column, int row);

enum class Kind { Label, MultiLineEdit, Button };

// The column headings and the right-hand panel, in creation order.
enum class Panel {
    StartHeading,        // Label1
    EndHeading,          // Label2
    CoefficientHeading,  // Label3
    ResultsHeading,      // Label4(0)
    NameHeading,         // Label7
    Name,                // Text6
    TotalsHeading,       // label6
    CalendarHeading,     // Label9(0)
    CalendarTotal,       // Text7
    PreferentialHeading, // Label9(1)
    PreferentialTotal,   // Text8
    InsertButton,        // Command1
    DeleteButton,        // Command2
    DateButton,          // Command3
    PrintButton,         // Command4
    OverlapWarning,
    EntryWarning,
    RecoveryWarning,
};
inline constexpr std::size_t panelCount = static_cast<std::size_t>(Panel::RecoveryWarning) + 1;

struct PanelControl {
    Panel id;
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
    bool inTotalsGroup = false;   // shown once totals are written, hidden by a new worksheet
    bool periodEntryOnly = false; // hidden in interval entry; the totals group follows showTotals
};

// Column headings and the right-hand panel, in creation order: indexed by Panel.
std::span<const PanelControl> panelControls();
const PanelControl& panelControl(Panel id);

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

// Every menu and menu item, in display order.
enum class MenuItem {
    MyFile,
    NewSchet,
    SaveFile,
    OpenFile,
    Raschet,
    RecentFiles,
    SelectArboiten,
    Option1,
    tippredpr,
    gragd,
    Sila,
    Monit,
    monit640,
    Monit600,
    kof05,
    dayout,
    Shet2,
    SelPeriod,
    SelInterval,
    Lang,
    Russian,
    Ukraine,
    EditStr,
    TekData,
    AddStr,
    DelStr,
    Undo,
    Redo,
    CopyTable,
    PastePeriods,
    StartPrint,
    MyHelp,
    MyContestHelp,
    HelpOnline,
    MyAbout,
    Exit1,
};
inline constexpr std::size_t menuItemCount = static_cast<std::size_t>(MenuItem::Exit1) + 1;

struct MenuEntry {
    MenuItem id;
    int level;        // 0: on the menu bar
    const char* name; // the object name
    const char16_t* caption;
    const char* shortcut; // nullptr: none
    bool checkable;
    bool checked;
    MenuRole role = MenuRole::None;
};

// The complete menu tree in display order, indexed by MenuItem; an entry
// followed by a deeper one is a submenu.
std::span<const MenuEntry> menuTree();

} // namespace ui
