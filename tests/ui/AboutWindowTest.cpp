/*
 * Drives the About window with real key presses and clicks and reads back its labels, flags, mask
 * and the addresses it asks to open. Tests that need the path from the main window go through
 * withAboutFromMenu, which runs their checks while the modal loop is still spinning. The others
 * take a window from shownAbout and can act on it line by line. Link clicks end up in the
 * fixture's `addresses`, whose `opened` list the tests compare, so it has to be cleared between
 * clicks on the same fixture.
 */
#include "ui/dialogs/AboutWindow.h"

#include "BuildInfo.h"
#include "support/NextModal.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <functional>

namespace {

using model::EnterpriseType;
using model::UiLanguage;

std::string shown(const ui::AboutWindow& about, ui::AboutLabel id) {
    return about.label(id)->text().toStdString();
}

class AboutWindowTest : public WindowFixture {
protected:
    // Presses Ctrl+H and runs `inside` while the About window is up; the
    // window is closed by a click on its surface if `inside` left it open.
    void withAboutFromMenu(const std::function<void(ui::AboutWindow&)>& inside) {
        // The shortcut is delivered only to an active window, so activation is requested and
        // waited for before the key is sent. A failed ASSERT here leaves this helper, not the
        // calling test.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        inNextModal<ui::AboutWindow>(
            [&](ui::AboutWindow& about) {
                // Stored before `inside` runs, so that a test can still ask after the modal loop
                // whether the window was destroyed: the QPointer turns null by itself.
                window = &about;
                inside(about);
            },
            [&] { QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier); });
    }

    // An About window of its own, shown without a modal loop.
    std::unique_ptr<ui::AboutWindow> shownAbout() {
        auto about = std::make_unique<ui::AboutWindow>(form.get(), EnterpriseType::Civil,
                                                       UiLanguage::Russian, addresses);
        about->show();
        // EXPECT and not ASSERT, because ASSERT needs a function returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(about.get()));
        return about;
    }

    QPointer<ui::AboutWindow> window;
};

TEST_F(AboutWindowTest, TitleLineFollowsEnterpriseTypeAndLanguage) {
    struct Case {
        ui::MenuItem typeItem;
        ui::MenuItem languageItem;
        const char* title;
    };
    const Case cases[] = {
        {ui::MenuItem::gragd, ui::MenuItem::Russian, "Расчет стажа работы"},
        {ui::MenuItem::gragd, ui::MenuItem::Ukraine, "Расчет стажа работы"},
        {ui::MenuItem::Sila, ui::MenuItem::Russian, "Тарвелон"},
        {ui::MenuItem::Sila, ui::MenuItem::Ukraine, "Тарвелин"},
    };
    // One form serves all four cases. Both menu items are triggered before the window opens, so no
    // case depends on the settings left by the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeItem << " " << c.languageItem);
        form->controls().menuItem(c.typeItem)->trigger();
        form->controls().menuItem(c.languageItem)->trigger();
        withAboutFromMenu([&](ui::AboutWindow& about) {
            EXPECT_EQ(shown(about, ui::AboutLabel::lblProductName), c.title);
        });
    }
}

TEST_F(AboutWindowTest, ModalVersionLineArrowPointerAndDestroyedWhenClosed) {
    // A wait cursor is put up first. overrideCursor() is null only when no override is left, so
    // the window must have taken it off, and the check after closing shows that it is not put
    // back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    withAboutFromMenu([&](ui::AboutWindow& about) {
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(shown(about, ui::AboutLabel::lblVersion), "Version " BUILD_VERSION);
        EXPECT_EQ(about.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        // The middle of the width, 10 pixels down, lies inside the elliptical mask near the top of
        // its vertical axis; a point near a corner would be outside the window's shape.
        QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(about.width() / 2, 10));
        EXPECT_FALSE(about.isVisible());
    });
    // A window that was merely hidden would leave this pointer set, so null proves destruction.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(AboutWindowTest, LinksOpenTheirAddressAndLeaveTheWindowOpen) {
    const QUrl programSite(QString::fromUtf16(ui::build::programSiteUrl));
    const struct {
        ui::AboutLabel control;
        QUrl address;
    } links[] = {
        {ui::AboutLabel::Image1, programSite},
        {ui::AboutLabel::Label5_0, programSite},
        {ui::AboutLabel::Label5_1, QUrl(QString::fromUtf16(ui::build::authorSiteUrl))},
        {ui::AboutLabel::label6, QUrl("mailto:" + QString::fromUtf16(ui::build::contactMail))},
    };
    auto about = shownAbout();
    for (const auto& link : links) {
        SCOPED_TRACE(about->label(link.control)->objectName().toStdString());
        // The same window takes all the clicks, so the list is emptied to hold the result of one
        // click.
        addresses.opened.clear();
        QWidget* control = about->label(link.control);
        EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_TRUE(about->isVisible());
        // Comparing the whole list catches a wrong address as well as a second one opened by the
        // same click.
        EXPECT_EQ(addresses.opened, QList<QUrl>{link.address});
    }
}

TEST_F(AboutWindowTest, PlainTextsAndTheSurfaceCloseTheWindow) {
    using ui::AboutLabel;
    for (const AboutLabel id :
         {AboutLabel::lblProductName, AboutLabel::Label1_0, AboutLabel::lblCompanyProduct,
          AboutLabel::Label1_1, AboutLabel::Label1_2, AboutLabel::Label4, AboutLabel::Label2,
          AboutLabel::Label3_0, AboutLabel::lblVersion}) {
        // The click closes the window, so each label gets a new one.
        auto about = shownAbout();
        SCOPED_TRACE(about->label(id)->objectName().toStdString());
        QTest::mouseClick(about->label(id), Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
    }
    auto about = shownAbout();
    // Where no text is, whatever holds the texts passes the click on.
    const QPoint surface(about->width() / 2, 10);
    // childAt gives null where the window has no child at that point. The click then goes to the
    // window itself; otherwise it goes to the child, with the point mapped into the child's own
    // coordinates.
    QWidget* under = about->childAt(surface);
    ASSERT_EQ(qobject_cast<QLabel*>(under), nullptr);
    QTest::mouseClick(under ? under : about.get(), Qt::LeftButton, {},
                      under ? under->mapFrom(about.get(), surface) : surface);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(addresses.opened.isEmpty());
}

TEST_F(AboutWindowTest, ShapeIsTheEllipseInscribedInTheWindow) {
    auto about = shownAbout();
    // The mask must touch all four sides of the window, contain its centre and leave out points 3
    // pixels in from each corner. With columns 0 to w - 1, w - 4 is the right-hand counterpart of
    // 3.
    const QRegion shape = about->mask();
    const int w = about->width(), h = about->height();
    EXPECT_EQ(shape.boundingRect(), about->rect());
    EXPECT_TRUE(shape.contains(QPoint(w / 2, h / 2)));
    for (QPoint corner : {QPoint(3, 3), QPoint(w - 4, 3), QPoint(3, h - 4), QPoint(w - 4, h - 4)})
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    // The ends of both axes belong to it.
    for (QPoint edge :
         {QPoint(w / 2, 1), QPoint(w / 2, h - 2), QPoint(1, h / 2), QPoint(w - 2, h / 2)})
        EXPECT_TRUE(shape.contains(edge)) << edge.x() << "," << edge.y();
}

} // namespace
