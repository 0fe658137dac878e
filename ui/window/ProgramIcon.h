#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// The program's picture, drawn from its SVG at the size asked for.
QPixmap programPicture(QSize size);
QIcon programIcon();

} // namespace ui
