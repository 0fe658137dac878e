#pragma once

#include <QString>

namespace ui {

class MainForm;

// Sets the caption of a control named as the window names it: "MainForm" is
// the window caption, labels and buttons show the text as they are.
void setControlText(MainForm& form, const QString& name, const QString& text);

} // namespace ui
