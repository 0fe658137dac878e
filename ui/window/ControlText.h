#pragma once

#include <QString>

class QWidget;

namespace ui {

class FormControls;

// Sets the caption of a control named as the window names it: "MainForm" is
// the window caption, labels and buttons show the text as they are.
void setControlText(const FormControls& controls, const QString& name, const QString& text);
// Labels and buttons; other controls have no caption to set.
void setControlText(QWidget* control, const QString& text);

} // namespace ui
