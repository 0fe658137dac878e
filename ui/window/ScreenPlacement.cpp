/*
 * Works out from plain rectangles and sizes where a window may stand and how it starts, without
 * asking the system for its screens. A given position is pulled into the area it covers most, or
 * into the nearest one if it covers none.
 */
#include "ScreenPlacement.h"

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {

// Stored positions can be any whole number: work in 64 bits.
std::int64_t coveredArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

std::int64_t distanceSquared(const QRect& a, const QRect& b) {
    const std::int64_t dx = std::int64_t{a.center().x()} - b.center().x();
    const std::int64_t dy = std::int64_t{a.center().y()} - b.center().y();
    return dx * dx + dy * dy;
}

// The list must not be empty, since the found element is dereferenced; the caller checks this. The
// result refers into that list.
const QRect& chosenArea(const QRect& outer, const QList<QRect>& areas) {
    const auto most =
        std::max_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
            return coveredArea(outer, a) < coveredArea(outer, b);
        });
    if (coveredArea(outer, *most) > 0)
        return *most;
    return *std::min_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
        return distanceSquared(outer, a) < distanceSquared(outer, b);
    });
}

} // namespace

QRect keepInsideAvailableArea(const QRect& outer, const QList<QRect>& availableAreas) {
    if (availableAreas.isEmpty())
        return outer;
    const QRect& area = chosenArea(outer, availableAreas);
    const int width = std::min(outer.width(), area.width());
    const int height = std::min(outer.height(), area.height());
    // The size is cut first, so the upper bound cannot fall below the lower. In an area from 0 to
    // 1920, a window 800 wide at 1500 moves to 1120.
    const int left = std::clamp(outer.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(outer.top(), area.top(), area.top() + area.height() - height);
    return {left, top, width, height};
}

StartFit startFit(QSize screenPixels) {
    constexpr int narrowScreenLimit = 801; // pixels
    constexpr int narrowScreenOuterHeight = 8595;
    StartFit fit;
    fit.compactLayout = screenPixels == QSize(640, 480);
    // A width of 800 still gets the fixed height, 801 keeps the default.
    if (screenPixels.width() < narrowScreenLimit)
        fit.outerHeight = narrowScreenOuterHeight;
    return fit;
}

} // namespace ui
