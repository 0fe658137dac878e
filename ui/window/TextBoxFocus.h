#pragma once

#include <functional>

class QPlainTextEdit;

namespace ui {

// Reports the focus of a text box (the name, the totals) the way a row field
// reports its own: gained whatever brought it, lost only when it moved inside
// the window. Once it has moved on, the box forgets its own keystrokes, so
// its Undo never reaches back past a step of the worksheet.
void reportFocus(QPlainTextEdit* box, std::function<void()> gained, std::function<void()> lost);

} // namespace ui
