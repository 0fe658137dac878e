#pragma once

#include "Twips.h"
#include "settings/SettingsStore.h"

#include <QEvent>
#include <QSize>
#include <optional>

class QWidget;

namespace ui {

// Where the window stands and how large it is: the stored position, the
// outer sizes the layouts ask for, each kept inside the available area of
// the screen it lands on. The window manager reports the frame some time
// after the window is shown; until then the window is placed again as it
// moves and resizes.
class WindowPlacement {
public:
    WindowPlacement(QWidget& window, const Twips& twips);

    // Title bar, menu bar and frame included.
    void setOuterSize(int widthTwips, int heightTwips);
    void setOuterHeight(int twips);
    // "XPol" holds the top and "YPol" the left edge, in twips.
    void restorePosition(const settings::SettingsStore& settings);
    void storePosition(settings::SettingsStore& settings) const;
    // Every event of the window, after the window has handled it.
    void windowEvent(const QEvent& event);

private:
    // What the window asks for until its frame is known: the outer width and
    // height in twips where they were given, else the inner size it had.
    struct Placement {
        std::optional<int> outerWidth;
        std::optional<int> outerHeight;
        QSize inner;
    };
    Placement& wantedPlacement();
    void placeWindow();
    QSize usualFrame() const;

    QWidget& window_;
    const Twips& twips_;
    std::optional<Placement> pendingPlacement_;
};

} // namespace ui
