#pragma once

class QPlainTextEdit;

namespace ui {

// Tab and Shift+Tab move on from the text box instead of typing a tab, so the
// keyboard is never caught in it; Ctrl+Tab still types one.
void letTabLeave(QPlainTextEdit* box);

} // namespace ui
