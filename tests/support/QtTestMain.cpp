#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need one application object for the whole run; they run
// offscreen, on a screen large enough for any window unless the run names
// screens of its own (offscreen:configfile=...).
int main(int argc, char** argv) {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:")))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" DESK_SCREEN_FILE);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
