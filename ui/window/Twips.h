#pragma once

#include <QRect>
#include <cmath>

namespace ui {

// Places and sizes are kept in twips (1/1440 inch) and converted once, with
// the screen's twips per pixel (15 at 96 dots per inch).
class Twips {
public:
    explicit Twips(double logicalDpi) : perPixel_(1440.0 / logicalDpi) {}

    double perPixel() const { return perPixel_; }
    int toPixels(int twips) const { return static_cast<int>(std::lround(twips / perPixel_)); }
    // Halves to the even number, the default rounding mode.
    int toPixelsHalfEven(int twips) const {
        return static_cast<int>(std::nearbyint(twips / perPixel_));
    }
    int fromPixels(int pixels) const { return static_cast<int>(std::lround(pixels * perPixel_)); }
    QRect rect(int left, int top, int width, int height) const {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }

private:
    double perPixel_;
};

} // namespace ui
