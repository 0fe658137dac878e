#pragma once

#include <Qt>

namespace ui {

// Focus taken away by a message box, a menu or the menu bar is not a move
// of the worksheet's focus: reacting to it would calculate again behind
// every box, and end a field's edit in its middle.
inline bool isMoveInsideWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace ui
