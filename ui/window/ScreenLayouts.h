#pragma once

namespace ui {

class FormControls;
class WindowGeometry;

// Moves and resizes the rows, headings, panel and buttons, sets their fonts
// and the window's outer size. Command3 and the menu stay as they are, and so
// do the fields' contents, the totals' visibility and the colours.
void applyCompactLayout(const FormControls& controls, WindowGeometry& window);
void applyStandardLayout(const FormControls& controls, WindowGeometry& window);

// "640*480" and "Другое": move the check mark, then apply the layout.
void monit640_Click(const FormControls& controls, WindowGeometry& window);
void monit600_Click(const FormControls& controls, WindowGeometry& window);

} // namespace ui
