#pragma once

#include <QString>

class QWidget;

namespace ui {

// Labels and buttons show the text as it is; other controls have no caption
// to set.
void setControlText(QWidget* control, const QString& text);

} // namespace ui
