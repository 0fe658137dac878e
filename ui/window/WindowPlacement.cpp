#include "WindowPlacement.h"

#include "ScreenPlacement.h"
#include "settings/SettingsKeys.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace ui {

namespace {

int readTwips(const std::optional<QString>& text) {
    return text ? text->toInt() : 0;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, const Twips& twips)
    : window_(window), twips_(twips) {}

void WindowPlacement::setOuterSize(int widthTwips, int heightTwips) {
    wantedPlacement().outerWidth = widthTwips;
    wantedPlacement().outerHeight = heightTwips;
    placeWindow();
}

void WindowPlacement::setOuterHeight(int twips) {
    wantedPlacement().outerHeight = twips;
    placeWindow();
}

WindowPlacement::Placement& WindowPlacement::wantedPlacement() {
    if (!pendingPlacement_)
        pendingPlacement_ = Placement{{}, {}, window_.size()};
    return *pendingPlacement_;
}

// The outer size asked for, shrunk to the available area of the screen the
// window lands on, and the whole window moved inside that area. The stored
// position is not touched: the window is only placed for this start.
void WindowPlacement::placeWindow() {
    const Placement& wanted = wantedPlacement();
    const QSize reportedFrame = window_.frameGeometry().size() - window_.size();
    const QSize frameExtra = reportedFrame.height() > 0 ? reportedFrame : usualFrame();
    const QSize outer(wanted.outerWidth ? twips_.toPixels(*wanted.outerWidth)
                                        : wanted.inner.width() + frameExtra.width(),
                      wanted.outerHeight ? twips_.toPixels(*wanted.outerHeight)
                                         : wanted.inner.height() + frameExtra.height());
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    QRect placed = keepInsideAvailableArea(QRect(window_.pos(), outer), areas);
    // A window made shorter than asked for needs room for the scroll bar
    // beside the rows, so that it does not scroll sideways too; and the other
    // way round.
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize roomForBars(placed.height() < outer.height() ? bar : 0,
                            placed.width() < outer.width() ? bar : 0);
    if (!roomForBars.isNull())
        placed = keepInsideAvailableArea(QRect(window_.pos(), outer + roomForBars), areas);
    window_.resize(placed.size() - frameExtra);
    window_.move(placed.topLeft());
    // The frame is known only some time after the window is shown; until then
    // the window is placed again whenever it moves or resizes.
    if (reportedFrame.height() > 0)
        pendingPlacement_.reset();
}

// The window manager reports the frame only after the window is shown. Until
// then room is kept for a title bar and borders as the style draws them, so
// that the window is not shown reaching off the screen first, to jump back a
// moment later.
QSize WindowPlacement::usualFrame() const {
    const int border =
        window_.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window_);
    const int title = window_.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window_);
    return {2 * border, title + 2 * border};
}

void WindowPlacement::restorePosition(const settings::SettingsStore& settings) {
    const int left = readTwips(settings::readSetting(settings, settings::SettingsKey::YPol));
    const int top = readTwips(settings::readSetting(settings, settings::SettingsKey::XPol));
    window_.move(twips_.toPixels(left), twips_.toPixels(top));
    placeWindow();
}

void WindowPlacement::storePosition(settings::SettingsStore& settings) const {
    settings::writeSetting(settings, settings::SettingsKey::XPol,
                           QString::number(twips_.fromPixels(window_.y())));
    settings::writeSetting(settings, settings::SettingsKey::YPol,
                           QString::number(twips_.fromPixels(window_.x())));
}

void WindowPlacement::windowEvent(const QEvent& event) {
    // Only the events that come with a change of place, size or visibility
    // can bring the frame; the others are not worth a resize.
    const QEvent::Type type = event.type();
    const bool mayBringFrame = type == QEvent::Show || type == QEvent::Move ||
                               type == QEvent::Resize || type == QEvent::Expose;
    if (pendingPlacement_ && window_.isVisible() && mayBringFrame)
        placeWindow();
}

} // namespace ui
