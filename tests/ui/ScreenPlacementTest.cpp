/*
 * Checks the placing arithmetic on plain rectangles, without opening a window. One table feeds an
 * outer rectangle and a list of available areas to keepInsideAvailableArea, the other feeds screen
 * sizes to startFit. All numbers are pixels, except the start height, which is in twips.
 */
#include "ui/window/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

const QRect laptop(0, 0, 1366, 768);
// The same laptop with 40 pixels at the bottom taken by a taskbar.
const QRect laptopWithTaskbar(0, 0, 1366, 728);
const QRect office(0, 0, 1024, 768);
const QRect desk(0, 0, 1920, 1080);
const QRect deskRightOfIt(1920, 0, 1366, 768);
// Left of the primary screen and 200 pixels lower, so its coordinates are negative across and run
// from 200 to 1224 down.
const QRect deskLeftOfIt(-1280, 200, 1280, 1024);

struct Case {
    const char* what;
    QRect outer;
    QList<QRect> areas;
    QRect expected;
};

// A window that sticks out is moved just far enough: 657 wide on 1366 gives a left edge of 709,
// and 720 high on 768 gives a top of 48. Size is cut only where the area is smaller. Among several
// screens the largest overlap decides: from x 1800 only 120 pixels lie on the desk, so the window
// goes right; from 1500 it is 420, so it stays and ends at 1920.
const Case cases[] = {
    {"inside stays", {100, 24, 657, 720}, {laptop}, {100, 24, 657, 720}},
    {"bottom below the screen moves up", {0, 74, 657, 720}, {office}, {0, 48, 657, 720}},
    {"under a taskbar moves up", {0, 74, 657, 720}, {laptopWithTaskbar}, {0, 8, 657, 720}},
    {"past the right edge moves left", {1000, 10, 657, 720}, {laptop}, {709, 10, 657, 720}},
    {"huge stored numbers", {133333333, 133333333, 657, 720}, {laptop}, {709, 48, 657, 720}},
    {"most negative stored numbers",
     {-143165577, -143165577, 657, 720},
     {laptop},
     {0, 0, 657, 720}},
    {"larger than the area shrinks to it", {0, 74, 811, 900}, {laptop}, {0, 0, 811, 768}},
    {"larger both ways", {50, 50, 1400, 800}, {office}, {0, 0, 1024, 768}},
    {"goes to the screen it covers most",
     {1800, 100, 657, 720},
     {desk, deskRightOfIt},
     {1920, 48, 657, 720}},
    {"stays whole on the screen it covers most",
     {1500, 500, 657, 720},
     {desk, deskRightOfIt},
     {1263, 360, 657, 720}},
    {"a screen left of the primary one",
     {-300, 1100, 657, 720},
     {desk, deskLeftOfIt},
     {-657, 504, 657, 720}},
    {"off every screen goes to the nearest",
     {-9000, 300, 657, 720},
     {desk, deskLeftOfIt},
     {-1280, 300, 657, 720}},
    {"no screen known leaves it", {-9000, 300, 657, 720}, {}, {-9000, 300, 657, 720}},
};

TEST(ScreenPlacementTest, KeepsTheWholeWindowInsideOneAvailableArea) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = ui::keepInsideAvailableArea(c.outer, c.areas);
        EXPECT_EQ(placed, c.expected)
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    }
}

// Only the 640 x 480 screen starts compact; every screen narrower than 801
// pixels gets the shorter window, whatever its height.
TEST(ScreenPlacementTest, TheLoadFitsTheScreenItStartsOn) {
    struct FitCase {
        QSize screen;
        ui::StartFit fit;
    };
    // The pairs stand on both sides of each limit: 640 x 400 and 480 x 640 show that compact needs
    // the exact size, 800 and 801 that the shorter height depends on the width.
    const FitCase cases[] = {
        {{640, 480}, {true, 8595}},           {{640, 400}, {false, 8595}},
        {{800, 600}, {false, 8595}},          {{801, 600}, {false, std::nullopt}},
        {{1024, 768}, {false, std::nullopt}}, {{480, 640}, {false, 8595}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        const ui::StartFit fit = ui::startFit(c.screen);
        EXPECT_EQ(fit.compactLayout, c.fit.compactLayout);
        EXPECT_EQ(fit.outerHeight, c.fit.outerHeight);
    }
}

} // namespace
