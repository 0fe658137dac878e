/*
 * Starts the window on the real screen set-up of the run and checks that it fits, scrolls and
 * remembers its place. Settings have to be filled in before startOnThisScreen, because the start
 * reads the stored position; geometry is read from the form only afterwards. Stored positions are
 * in twips, 15 to a pixel at 96 dpi, and XPol holds the top while YPol holds the left edge. The
 * expected sizes are worked out from the available area, so the same tests hold for each screen
 * set-up.
 */
#include "support/StartUpFixture.h"
#include "ui/window/Composition.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

// Run once per screen set-up (offscreen:configfile=...): the laptop at 100,
// 125 and 200 %, the office screen, and two screens side by side.

using model::Field;

namespace {

class ScreenFitTest : public StartUpFixture {
protected:
    void startOnThisScreen() { start(QGuiApplication::primaryScreen()->size()); }

    QRect available() const { return form->screen()->availableGeometry(); }
    // One screen has to hold the whole frame, title bar and borders included; a window lying
    // across two screens does not count.
    bool insideOneScreen() const {
        for (const QScreen* s : QGuiApplication::screens())
            if (s->availableGeometry().contains(form->frameGeometry()))
                return true;
        return false;
    }
    // Whether the control can be seen whole in the window's scrolled view.
    bool inView(QWidget* control) const {
        QWidget* viewport = form->findChild<QScrollArea*>()->viewport();
        // The control's rectangle in viewport coordinates, which already include the scrolling.
        // The control must lie inside the viewport's widget tree for mapTo to work.
        const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
        return viewport->rect().contains(shown);
    }
    // Whether some position of the scroll bars shows the control whole.
    bool reachable(QWidget* control) const {
        QScrollBar* across = form->findChild<QScrollArea*>()->horizontalScrollBar();
        QScrollBar* down = form->findChild<QScrollArea*>()->verticalScrollBar();
        // Tries the four corner positions. The bars stay where the control was found, so a call
        // changes what is in view for the checks that follow it.
        for (int x : {across->minimum(), across->maximum()})
            for (int y : {down->minimum(), down->maximum()}) {
                across->setValue(x);
                down->setValue(y);
                if (inView(control))
                    return true;
            }
        return false;
    }
};

TEST_F(ScreenFitTest, TheWindowHasTheComposedSizeOrTheAvailableArea) {
    startOnThisScreen();
    EXPECT_TRUE(insideOneScreen());
    EXPECT_EQ(form->client()->size(), form->twips().rect(0, 0, 9735, 10110).size());
    // What the window system adds around the window; it differs between platforms, so it is
    // measured.
    const QSize frameExtra = form->frameGeometry().size() - form->size();
    // Client area, menu bar and frame together: the outer size at which nothing has to scroll.
    QSize composed = form->client()->size() + QSize(0, form->menuBar()->height()) + frameExtra;
    // Screens up to 800 pixels wide get a fixed outer height instead, 8595 twips or 573 pixels at
    // 96 dpi. The width stays as composed.
    if (screen.width() < 801)
        composed.setHeight(form->twips().toPixels(8595));
    const QSize outer = form->frameGeometry().size();
    EXPECT_EQ(outer.height(), std::min(composed.height(), available().height()));
    if (composed.height() <= available().height()) {
        EXPECT_EQ(outer.width(), std::min(composed.width(), available().width()));
    } else {
        // Cut shorter: wider by the scroll bar where the screen allows, so
        // that the rows need no scrolling sideways.
        const int bar = form->findChild<QScrollArea*>()->verticalScrollBar()->width();
        EXPECT_EQ(outer.width(), std::min(composed.width() + bar, available().width()));
        // With room for the vertical bar beside the client, nothing is left to scroll sideways.
        if (composed.width() + bar <= available().width()) {
            EXPECT_EQ(form->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
        }
    }
}

TEST_F(ScreenFitTest, EveryRowAndButtonCanBeScrolledTo) {
    startOnThisScreen();
    // The client keeps its full size whatever the window does, so a form lower than client and
    // menu bar together must offer a vertical scroll range, and a higher one must not.
    const bool scrolls = form->height() < form->client()->height() + form->menuBar()->height();
    EXPECT_EQ(form->findChild<QScrollArea*>()->verticalScrollBar()->maximum() > 0, scrolls);
    for (Field column : {Field::StartDate, Field::PreferentialResult, Field::Note})
        EXPECT_TRUE(reachable(form->controls().rowControl(column, 29))) << column;
    for (ui::Panel control : {ui::Panel::Name, ui::Panel::InsertButton, ui::Panel::DateButton,
                              ui::Panel::PrintButton, ui::Panel::NameHeading})
        EXPECT_TRUE(reachable(form->controls().panel(control))) << control;
}

TEST_F(ScreenFitTest, FocusMovedByTypingScrollsItsFieldIntoView) {
    startOnThisScreen();
    // Starts from the top, so that on a low screen only the moving focus can bring the lower rows
    // into view.
    form->findChild<QScrollArea*>()->verticalScrollBar()->setValue(0);
    typePeriod(28, "01.01.2000", "01.01.2001");
    // Completing both dates of row 28 moves the focus on to row 29. If it did not, the view checks
    // below would prove nothing about scrolling.
    ASSERT_EQ(QApplication::focusWidget(), field(Field::StartDate, 29));
    EXPECT_TRUE(inView(field(Field::StartDate, 29)));
    EXPECT_TRUE(inView(field(Field::StartDate, 28)));
}

TEST_F(ScreenFitTest, StoredPositionsOffTheScreenAreMovedInsideForThisStart) {
    // Twips far outside any screen on both sides. 2000000000 is about 133333333 pixels at 96 dpi,
    // -2147483648 is the smallest 32-bit number, and -1500 is a near miss of 100 pixels.
    const char* positions[] = {"2000000000", "-2147483648", "99999", "-1500"};
    for (const char* top : positions) {
        for (const char* left : positions) {
            SCOPED_TRACE(testing::Message() << "XPol " << top << ", YPol " << left);
            // Both values are set again for each pair, because closing the window at the end of
            // the last round has overwritten them.
            settings.values.insert("xpol", top);
            settings.values.insert("ypol", left);
            startOnThisScreen();
            EXPECT_TRUE(insideOneScreen());
            EXPECT_EQ(stored("XPol"), top); // not written at start
            form->close();
            // On exit the position is stored as the window stands: on the screen.
            EXPECT_EQ(stored("XPol"), QString::number(form->twips().fromPixels(form->y())));
            EXPECT_EQ(stored("YPol"), QString::number(form->twips().fromPixels(form->x())));
        }
    }
}

TEST_F(ScreenFitTest, AStoredPositionOnTheScreenIsKept) {
    settings.values.insert("xpol", "0");
    settings.values.insert("ypol", "150");
    startOnThisScreen();
    // Where the window is as wide as the screen, it starts at its left edge.
    const int room = available().width() - form->frameGeometry().width();
    // 150 twips are 10 pixels at 96 dpi. With less room than that beside the window, the left edge
    // moves back to what is left, down to 0.
    EXPECT_EQ(form->pos(), QPoint(std::min(form->twips().toPixels(150), room), 0));
}

TEST_F(ScreenFitTest, LayoutsKeepTheWindowInsideTheScreen) {
    startOnThisScreen();
    for (ui::MenuItem layout : {ui::MenuItem::monit640, ui::MenuItem::Monit600}) {
        form->controls().menuItem(layout)->trigger();
        // Lets the resizing that the layout switch has queued take place before the geometry is
        // read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(insideOneScreen()) << layout;
        EXPECT_TRUE(reachable(form->controls().rowControl(model::Field::CalendarResult, 29)))
            << layout;
        EXPECT_TRUE(reachable(form->controls().panel(ui::Panel::DateButton))) << layout;
    }
    // The compact layout's client ends with its controls: the name field on
    // the right, the last row at the bottom.
    form->controls().menuItem(ui::MenuItem::monit640)->trigger();
    // 7375 by 7440 twips: the left edge, width and margin of the name field across, the bottom of
    // the rows and a margin down.
    EXPECT_EQ(form->client()->size(),
              form->twips().rect(0, 0, 5800 + 1455 + 120, 7395 + 45).size());
}

// Needs the set-up with two screens side by side; each test asserts the count before it calls
// second.
class TwoScreensTest : public ScreenFitTest {
protected:
    QRect second() const { return QGuiApplication::screens().at(1)->availableGeometry(); }
};

TEST_F(TwoScreensTest, AWindowOnTheSecondScreenStaysThere) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The positions must be stored before the start, so the conversion is built here for 96 dpi
    // and not taken from the form.
    const ui::Twips twips(96);
    settings.values.insert("xpol", QString::number(twips.fromPixels(second().top() + 10)));
    settings.values.insert("ypol", QString::number(twips.fromPixels(second().left() + 20)));
    startOnThisScreen();
    // Stored as top + 10 and left + 20, which comes back as x + 20 and y + 10.
    EXPECT_EQ(form->pos(), second().topLeft() + QPoint(20, 10));
}

TEST_F(TwoScreensTest, AWindowAcrossTheBorderMovesOntoTheScreenItCoversMost) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    const ui::Twips twips(96);
    settings.values.insert("xpol", "0");
    // Leaves a strip of 100 pixels on the first screen, so the larger part lies on the second one
    // and the window moves right to its left edge.
    settings.values.insert("ypol", QString::number(twips.fromPixels(second().left() - 100)));
    startOnThisScreen();
    EXPECT_EQ(form->frameGeometry().left(), second().left());
    EXPECT_TRUE(second().contains(form->frameGeometry()));
}

} // namespace
