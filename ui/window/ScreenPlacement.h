#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

namespace ui {

// Where a window whose frame would cover `outer` is put instead: inside the
// available area (taskbars excluded) of the screen it covers most, or of the
// nearest screen when it covers none, shrunk to that area where it is larger.
// Without any screen the rectangle stays as it is.
QRect keepInsideAvailableArea(const QRect& outer, const QList<QRect>& availableAreas);

// What the load does for the screen it starts on: a 640 x 480 screen gets
// the compact layout, and a screen narrower than 801 pixels a window of
// 8595 twips outer height.
struct StartFit {
    bool compactLayout = false;
    std::optional<int> outerHeight; // twips; none: as the layout has it
};
StartFit startFit(QSize screenPixels);

} // namespace ui
