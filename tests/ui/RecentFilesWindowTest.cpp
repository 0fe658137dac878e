/*
 * Works the recent files submenu through the real window: files are saved under scripted paths,
 * then the submenu is read as if the user had opened it. The tests check its order, its state and
 * its captions, and open a file from it. The list starts empty, so a test that needs entries saves
 * files first.
 */
#include "support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

using model::Field;

namespace {

class RecentFilesWindowTest : public WindowFixture {
protected:
    QMenu* recentMenu() const {
        return form->controls().menuItem(ui::MenuItem::RecentFiles)->menu();
    }
    // The items as the menu shows them when it opens.
    QList<QAction*> shownItems() const {
        // The signal is sent by hand to bring the items up to date without opening a menu on the
        // screen. A file removed since the last save shows up as disabled only through this.
        emit recentMenu()->aboutToShow();
        return recentMenu()->actions();
    }
    void saveAs(const QString& path) {
        // The answer has to be in place before the trigger, because the save asks for a path while
        // it runs.
        dialogs.paths = {path};
        form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
    }

    QTemporaryDir dir;
};

TEST_F(RecentFilesWindowTest, SavedAndOpenedFilesAreOfferedNewestFirst) {
    EXPECT_FALSE(form->controls().menuItem(ui::MenuItem::RecentFiles)->isEnabled());
    typePeriod(0, "01.01.2000", "01.07.2000");
    saveAs(dir.filePath("a.pzm"));
    saveAs(dir.filePath("b & c.pzm"));
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::RecentFiles)->isEnabled());
    const QList<QAction*> items = shownItems();
    ASSERT_EQ(items.size(), 2);
    // A single ampersand in a menu text marks an access key, so one in a file name is doubled to
    // be shown as it is.
    EXPECT_EQ(items[0]->text(), dir.filePath("b && c.pzm"));
    EXPECT_EQ(items[1]->text(), dir.filePath("a.pzm"));

    // Clearing the sheet first proves that the date seen after the trigger was read from the file
    // and not left over.
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    ASSERT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    items[1]->trigger();
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    EXPECT_EQ(caption(), "Тарвелон " + dir.filePath("a.pzm"));
    // Opening a file moves it to the top: a.pzm was second and is now first.
    EXPECT_EQ(shownItems()[0]->text(), dir.filePath("a.pzm"));
}

TEST_F(RecentFilesWindowTest, AMissingFileIsShownDisabled) {
    saveAs(dir.filePath("gone.pzm"));
    saveAs(dir.filePath("kept.pzm"));
    ASSERT_TRUE(QFile::remove(dir.filePath("gone.pzm")));
    const QList<QAction*> items = shownItems();
    ASSERT_EQ(items.size(), 2);
    // The newest entry comes first, so item 0 is kept.pzm and item 1 the removed file, which stays
    // in the list but cannot be chosen.
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
}

TEST_F(RecentFilesWindowTest, TheListIsAFileCommandOfPeriodEntry) {
    // With an empty list the item would be disabled in either mode, so one file is saved before
    // the switch to interval entry and back.
    saveAs(dir.filePath("a.pzm"));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    EXPECT_FALSE(form->controls().menuItem(ui::MenuItem::RecentFiles)->isEnabled());
    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::RecentFiles)->isEnabled());
}

TEST_F(RecentFilesWindowTest, TheCaptionsFollowTheLanguage) {
    // The window is already built, so these captions must change in place when the language does.
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(form->controls().menuItem(ui::MenuItem::RecentFiles)->text(),
              QString::fromUtf16(u"Останні файли"));
    EXPECT_EQ(form->controls().menuItem(ui::MenuItem::CopyTable)->text(),
              QString::fromUtf16(u"Копіювати таблицю"));
    EXPECT_EQ(form->controls().menuItem(ui::MenuItem::PastePeriods)->text(),
              QString::fromUtf16(u"Вставити періоди"));
}

} // namespace
