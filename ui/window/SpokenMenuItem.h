#pragma once

namespace ui {

// Menu items as a screen reader is given them. Qt names a menu item by its
// caption letter for letter; ours name it by the caption's spoken form, so
// that "Вихiд" is heard in Ukrainian. Everything else is told as Qt tells it.
// Call once, before the first menu is built.
void installSpokenMenuItems();

} // namespace ui
