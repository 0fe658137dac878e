#pragma once

#include <QList>
#include <QRect>

namespace ui {

// Where a window whose frame would cover `outer` is put instead: inside the
// available area (taskbars excluded) of the screen it covers most, or of the
// nearest screen when it covers none, shrunk to that area where it is larger.
// Without any screen the rectangle stays as it is.
QRect keepInsideAvailableArea(const QRect& outer, const QList<QRect>& availableAreas);

} // namespace ui
