#pragma once

namespace ui {

class MainForm;

// Moves and resizes the rows, headings, panel and buttons, sets their fonts
// and the window's outer size. Command3 and the menu stay as they are, and so
// do the fields' contents, the totals' visibility and the colours.
void applyCompactLayout(MainForm& form);
void applyStandardLayout(MainForm& form);

// "640*480" and "Другое": move the check mark, then apply the layout.
void monit640_Click(MainForm& form);
void monit600_Click(MainForm& form);

} // namespace ui
