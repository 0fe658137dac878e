#pragma once

class QFileDialog;

namespace ui {

// Qt's own file dialog writes sizes and dates in the system's locale, though
// its texts follow the language chosen in the program; this makes them follow
// it too (the default locale, which the language sets).
void showFilesInTheChosenLocale(QFileDialog& dialog);

} // namespace ui
