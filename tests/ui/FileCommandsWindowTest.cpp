#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/NoteMarker.h"

#include <QTemporaryDir>

using model::Field;

namespace {

class FileCommandsWindowTest : public WindowFixture {
protected:
    QTemporaryDir dir;
};

TEST_F(FileCommandsWindowTest, SaveAndOpenThroughTheShortcuts) {
    type(Field::StartDate, 0, "01.01.2000");
    QTest::keyClicks(QApplication::focusWidget(), "01.08.2000");
    dialogs.nextNote = u"Завод\r\nинженер";
    form->noteMarker(0)->onClick();
    const QString path = dir.filePath("ivanov");
    dialogs.paths = {path};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(form->windowTitle(), "Тарвелон " + path + ".pzm");

    QTest::keySequence(form.get(), QKeySequence("Ctrl+N"));
    ASSERT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    dialogs.paths = {path + ".pzm"};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "00-07-00");
    EXPECT_EQ(utf8(form->sheet().row(0).note), "Завод\r\nинженер");
    EXPECT_TRUE(form->noteMarker(0)->showsNote());
}

TEST_F(FileCommandsWindowTest, NeitherCommandIsReachableInIntervalEntry) {
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    dialogs.paths = {dir.filePath("a"), dir.filePath("b")};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(dialogs.offeredNames.isEmpty());
    EXPECT_EQ(dialogs.paths.size(), 2u);
}

} // namespace
