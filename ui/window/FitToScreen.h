#pragma once

class QWidget;

namespace ui {

// Makes a window about to be shown no larger than the available area of its
// screen, frame included, so that the whole of it can be seen at any scale;
// its layout and scroll bars take up what no longer fits.
void fitIntoScreen(QWidget& window);

} // namespace ui
