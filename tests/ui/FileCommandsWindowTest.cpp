/*
 * Saves and opens calculations through the shortcuts, with the fake dialogs supplying the file
 * paths. `dialogs.paths` has to be filled before the key is pressed, since the command takes its
 * answer from there. Between saving and opening, Ctrl+N clears the window, so the values checked
 * afterwards come from the file.
 */
#include "support/TypeCharacters.h"
#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/window/NoteMarker.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>

using model::Field;

namespace {

class FileCommandsWindowTest : public WindowFixture {
protected:
    // Google Test builds a new fixture for each test, so each has its own directory, removed with
    // its files at the end.
    QTemporaryDir dir;
};

TEST_F(FileCommandsWindowTest, SaveAndOpenThroughTheShortcuts) {
    typePeriod(0, "01.01.2000", "01.08.2000");
    dialogs.nextNote = u"Завод\r\nинженер";
    form->controls().noteMarker(0)->onClick();
    const QString path = dir.filePath("ivanov");
    // The path has no extension; the caption shows that saving added .pzm, and opening uses the
    // full name.
    dialogs.paths = {path};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(caption(), "Тарвелон " + path + ".pzm");

    QTest::keySequence(form.get(), QKeySequence("Ctrl+N"));
    ASSERT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    dialogs.paths = {path + ".pzm"};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "00-07-00");
    EXPECT_EQ(utf8(form->sheet().row(0).note), "Завод\r\nинженер");
    EXPECT_TRUE(form->controls().noteMarker(0)->showsNote());
}

// The name typed with a no-break space is saved with byte 0xA0, as typed.
TEST_F(FileCommandsWindowTest, ANoBreakSpaceInTheNameIsSavedAsItself) {
    QPlainTextEdit* name = form->controls().textBox(Field::EmployeeName);
    name->setFocus();
    typeCharacters(name, QStringLiteral("Иванов\u00A0И."));
    EXPECT_EQ(utf8(form->sheet().employeeName()), "Иванов\u00A0И.");
    const QString path = dir.filePath("ivanov.pzm");
    dialogs.paths = {path};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The name is stored in Windows-1251, one byte per letter, in quotes and ended by CRLF. An
    // ordinary space would be 0x20 here. The file is opened without text mode, so the \r is kept.
    EXPECT_EQ(saved.readLine().toStdString(), "\"\xC8\xE2\xE0\xED\xEE\xE2\xA0\xC8.\"\r\n");
}

// The file's rows land one text at a time over the rows on screen: a new
// start date beside an old end date is no period, and must not be taken for
// a reversed one.
TEST_F(FileCommandsWindowTest, OpeningOverOtherValidRowsShowsNoPeriodError) {
    typePeriod(0, "01.02.2008", "28.02.2010");
    typePeriod(1, "01.03.2011", "01.03.2012");
    const QString path = dir.filePath("later.pzm");
    dialogs.paths = {path};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+N"));
    // While the file loads, row 0 can briefly pair the new start 01.02.2008 with the old end
    // 01.07.2000, which looks reversed.
    typePeriod(0, "01.01.2000", "01.07.2000");
    typePeriod(1, "15.03.2001", "10.11.2003");
    ASSERT_EQ(dialogs.periodErrors, 0);

    dialogs.paths = {path};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(dialogs.periodErrors, 0);
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "02-00-27");
    EXPECT_EQ(field(Field::CalendarResult, 1)->text(), "01-00-00");
}

TEST_F(FileCommandsWindowTest, NeitherCommandIsReachableInIntervalEntry) {
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    // Two answers are prepared, one for each command. Both are still there afterwards and no name
    // was offered, so neither command got as far as a dialog.
    dialogs.paths = {dir.filePath("a"), dir.filePath("b")};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(dialogs.offeredNames.isEmpty());
    EXPECT_EQ(dialogs.paths.size(), 2u);
}

} // namespace
