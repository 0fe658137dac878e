/*
 * Opens the help window with F1, checks its text against the menu and the expected sections, and
 * closes it in several ways. The help window is a top-level window that survives the main one, so
 * the tests find it in the application's list of windows and not through the form. Closing only
 * schedules its deletion; destroyClosed carries that out before a test checks that the window is
 * gone. The last test covers the online help, which opens an address instead.
 */
#include "ui/dialogs/HelpWindow.h"

#include "BuildInfo.h"
#include "support/WindowFixture.h"
#include "ui/dialogs/HelpText.h"
#include "ui/window/Composition.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>

namespace {

// Windows already closed but not yet deleted are still in the application's list, so hidden ones
// are left out.
QList<QWidget*> openHelpWindows() {
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "HelpFrm" && w->isVisible())
            open.append(w);
    return open;
}

class HelpWindowTest : public WindowFixture {
protected:
    // Help windows do not go away with the form, so one left open would be found by the next test.
    void TearDown() override {
        for (QWidget* w : openHelpWindows())
            w->close();
        destroyClosed();
    }

    // Gives null when no help window is open and also when there are several, so a duplicate shows
    // up as a failure in the caller.
    ui::HelpWindow* pressF1() {
        QTest::keyClick(form.get(), Qt::Key_F1);
        const QList<QWidget*> open = openHelpWindows();
        return open.size() == 1 ? static_cast<ui::HelpWindow*>(open.front()) : nullptr;
    }

    static void destroyClosed() {
        // Deletions requested with deleteLater wait for the event loop; this carries out the
        // pending ones at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(HelpWindowTest, F1TwiceGivesOneHelpWindowInFront) {
    ui::HelpWindow* first = pressF1();
    ASSERT_NE(first, nullptr);
    // The help window is in front after the first F1, so the form is made active again before the
    // second.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(pressF1(), first);
    EXPECT_EQ(openHelpWindows().size(), 1);
    EXPECT_EQ(first->windowTitle().toStdString(), "Помощь");
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(first->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(HelpWindowTest, TextHasTheSectionsInOrderInCarriageReturnLines) {
    const QString text = ui::helpText();
    qsizetype at = 0;
    for (const char* heading : {"Системные требования", "Правила работы", "Ввод периодов",
                                "Ввод интервалов", "Пункты меню", "История программы:"}) {
        // The heading must fill a line of its own, and the search starts at the previous heading,
        // which enforces the order. A missing one gives -1 and fails; std::max then keeps the
        // position, so the remaining headings are still checked from the right place.
        const qsizetype found = text.indexOf("\r\n" + QString::fromUtf8(heading) + "\r\n", at);
        EXPECT_GT(found, at) << heading;
        at = std::max(at, found);
    }
    // Equal counts mean that no line feed stands without a carriage return.
    EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    EXPECT_GT(text.size(), 6000);
    EXPECT_TRUE(text.contains(QStringLiteral("Версия " BUILD_VERSION " - ")));
}

// The clerk finds each shortcut beside the menu item it belongs to.
TEST_F(HelpWindowTest, EveryMenuItemWithAShortcutIsMentionedWithIt) {
    const QStringList lines = ui::helpText().split(QStringLiteral("\r\n"));
    for (const ui::MenuEntry& entry : ui::menuTree()) {
        if (!entry.shortcut)
            continue;
        const QString caption = QString::fromUtf16(entry.caption).remove(u'&');
        const QString shortcut = QString::fromLatin1(entry.shortcut);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& line) {
                                    // The quoted caption and the shortcut must be in the same
                                    // line; finding them in different places of the text is not
                                    // enough.
                                    return line.contains(u'"' + caption + u'"') &&
                                           line.contains(shortcut);
                                }))
            << caption.toStdString() << " " << entry.shortcut;
    }
}

TEST_F(HelpWindowTest, TextIsReadOnlyAndShownWhole) {
    ui::HelpWindow* help = pressF1();
    ASSERT_NE(help, nullptr);
    QPlainTextEdit* text = help->text();
    // The widget returns its text with plain line feeds. replace() changes the string in place, so
    // it works on a copy.
    EXPECT_EQ(text->toPlainText(), QString(ui::helpText()).replace("\r\n", "\n"));
    text->setFocus();
    // A change of the text closes this window, so its still being visible shows that the typed
    // letters were not accepted.
    QTest::keyClicks(text, "abc");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The strip of window surface below the text.
    EXPECT_GT(help->height(), text->geometry().bottom() + 1);
}

TEST_F(HelpWindowTest, ClosesOnDoubleClickChangeStripClickAndCloseButton) {
    const struct {
        const char* way;
        std::function<void(ui::HelpWindow&)> close;
    } ways[] = {
        {"double click in the text",
         [](ui::HelpWindow& h) { QTest::mouseDClick(h.text()->viewport(), Qt::LeftButton); }},
        {"change of the text", [](ui::HelpWindow& h) { h.text()->appendPlainText("x"); }},
        {"click on the strip",
         [](ui::HelpWindow& h) {
             // The lowest row of pixels belongs to the strip below the text, so the click reaches
             // the window itself.
             QTest::mouseClick(&h, Qt::LeftButton, {}, QPoint(h.width() / 2, h.height() - 1));
         }},
        {"close button", [](ui::HelpWindow& h) { h.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each way ends with the window destroyed, so F1 opens a new one every time. The pointer
        // turns null only on real deletion, which is why the pending deletions are carried out
        // before the last check.
        QPointer<ui::HelpWindow> help = pressF1();
        ASSERT_FALSE(help.isNull());
        way.close(*help);
        EXPECT_TRUE(openHelpWindows().isEmpty());
        destroyClosed();
        EXPECT_TRUE(help.isNull());
    }
}

TEST_F(HelpWindowTest, OutlivesTheMainWindow) {
    QPointer<ui::HelpWindow> help = pressF1();
    ASSERT_FALSE(help.isNull());
    form->close();
    form.reset();
    // Any deletion still pending is carried out first, so the help window is not found alive
    // merely because its turn had not come.
    destroyClosed();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
}

using HelpOnlineTest = WindowFixture;

TEST_F(HelpOnlineTest, OpensTheOnlinePageAndNothingElse) {
    form->controls().menuItem(ui::MenuItem::HelpOnline)->trigger();
    // The full list is compared, so a second address opened by the same command would fail too.
    EXPECT_EQ(addresses.opened, QList<QUrl>{QUrl(QString::fromUtf16(ui::build::helpOnlineUrl))});
    EXPECT_TRUE(openHelpWindows().isEmpty());
}

} // namespace
