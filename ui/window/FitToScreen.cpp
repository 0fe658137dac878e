/*
 * Takes an estimated frame, two borders and a title bar, off the screen's available area and
 * limits the window's size to the rest.
 */
#include "FitToScreen.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace ui {

void fitIntoScreen(QWidget& window) {
    const QStyle* style = window.style();
    const int border = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize frame(border, border + style->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize room = window.screen()->availableGeometry().size() - frame;
    const QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    // The minimum size is applied last, so it wins over the screen's room.
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSize()));
}

} // namespace ui
