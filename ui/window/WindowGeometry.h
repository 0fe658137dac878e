#pragma once

#include "Twips.h"

namespace ui {

// The window's side of a change of layout: the unit the tables are written
// in and the sizes that follow the controls once they have moved.
class WindowGeometry {
public:
    virtual const Twips& twips() const = 0;
    // Sizes the client to the controls' extent.
    virtual void fitClientToControls() = 0;
    // Title bar, menu bar and frame included; never larger than the screen's
    // available area.
    virtual void setOuterSize(int widthTwips, int heightTwips) = 0;

protected:
    ~WindowGeometry() = default;
};

} // namespace ui
