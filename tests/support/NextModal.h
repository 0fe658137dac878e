#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

// Whether a window the action left open is a fault of what is tested.
enum class LeftOpen { Close, Fail };

// Calls open, which shows a modal window and waits for it, and runs act on
// that window once its loop runs. No modal window, or one of another type,
// fails the test; so does one act left open with LeftOpen::Fail. A window
// still open is closed, so that the test ends instead of waiting for ever.
// Returns what open returned.
template <class W, class Open>
auto inNextModal(std::function<void(W&)> act, Open open, LeftOpen leftOpen = LeftOpen::Close) {
    bool ran = false;
    QTimer opened; // stopped with this function, should no window open
    opened.setSingleShot(true);
    QObject::connect(&opened, &QTimer::timeout, [&] {
        ran = true;
        QWidget* shown = QApplication::activeModalWidget();
        auto* modal = dynamic_cast<W*>(shown);
        if (!modal) {
            ADD_FAILURE() << (shown ? "the modal window is of another type" : "no modal window");
            if (shown)
                shown->close();
            return;
        }
        const QPointer<QWidget> alive(modal);
        act(*modal);
        if (alive && modal->isVisible()) {
            if (leftOpen == LeftOpen::Fail)
                ADD_FAILURE() << "the modal window is still open";
            modal->close();
        }
    });
    opened.start(0);
    if constexpr (std::is_void_v<decltype(open())>) {
        open();
        EXPECT_TRUE(ran) << "no modal window opened";
    } else {
        auto result = open();
        EXPECT_TRUE(ran) << "no modal window opened";
        return result;
    }
}

// Opens a real question box through ask, notes its text in shown, presses
// the button with the caption pressed, and returns what ask returned.
template <class Ask> auto pressInNextQuestion(const QString& pressed, QString& shown, Ask ask) {
    return inNextModal<QMessageBox>(
        [&](QMessageBox& box) {
            shown = box.text();
            for (QAbstractButton* button : box.buttons())
                if (button->text() == pressed)
                    button->click();
        },
        ask);
}
