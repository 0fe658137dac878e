#pragma once

#include "FormControls.h"
#include "Twips.h"

#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QScrollArea;

namespace ui {

// The window's controls and menus, made from the composition tables and
// filed in FormControls; beside them, the groups the window shows and hides
// together.
struct BuiltWindow {
    QScrollArea* scrollArea = nullptr; // holds the client with every control
    std::vector<QWidget*> headings;    // above the columns of the rows
    std::vector<QWidget*> totalsGroup;
    std::vector<QWidget*> periodEntryOnly;
    std::vector<QAction*> fileCommandItems; // offered in period entry only
    QMenu* recentMenu = nullptr;
    std::vector<QMenu*> menus; // every menu and submenu
};

// Makes the rows, the panel and the menus of window, chains the tab order,
// and sets the scrolled client as the central widget, its headings kept in
// view; F10 goes to the menu bar.
BuiltWindow buildWindow(QMainWindow& window, FormControls& controls, const Twips& twips);

} // namespace ui
