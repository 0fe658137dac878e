/*
 * Drives the note editor the way a clerk would and checks what comes back. In the plain tests
 * editNote starts a deadline, opens the editor modally through QtDialogs and hands it to a
 * callback, which types, reads the buttons and then closes it. The result is the stored text, or
 * an empty optional when the clerk backs out. NoteEditorWindowTest adds a main window as parent
 * and checks what needs one: title, size, placement and the path of the keyboard focus. Key
 * strokes there go to whatever has the focus, so each step depends on where the one before it left
 * the focus.
 */
#include "ui/dialogs/NoteEditor.h"

#include "support/NextModal.h"
#include "support/TypeCharacters.h"
#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/dialogs/QtDialogs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The editor's text and its buttons, Ввести then Отмена, in the order it made them.
QPlainTextEdit* textField(const ui::NoteEditor& editor) {
    return editor.findChild<QPlainTextEdit*>();
}
QPushButton* storeButton(const ui::NoteEditor& editor) {
    // value() gives null rather than asserting when there is no such button. The index relies on
    // the order in which the editor creates its buttons, so adding one ahead of these shifts both
    // helpers.
    return editor.findChildren<QPushButton*>().value(0);
}
QPushButton* cancelButton(const ui::NoteEditor& editor) {
    return editor.findChildren<QPushButton*>().value(1);
}

// Opens the real editor modally and lets the clerk's actions run inside it;
// they must close it. An editor still open at the deadline, should the
// actions block, fails the test and is closed, so that the run ends instead
// of waiting forever.
std::optional<model::Text> editNote(const model::Text& note, model::UiLanguage language,
                                    std::function<void(ui::NoteEditor&)> clerk) {
    // The modal editor runs its own event loop, and that loop delivers this timeout. Being local,
    // the timer is destroyed on return, so a finished test leaves no deadline behind to hit a
    // later one.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        ADD_FAILURE() << "the note editor did not close";
        // Looked up at the moment of the timeout, because the editor does not exist yet when the
        // connection is made. It may also be gone by then, hence the null check.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    deadline.start(10000);
    ui::QtDialogs dialogs;
    return inNextModal<ui::NoteEditor>(
        clerk, [&] { return dialogs.editNote(nullptr, 0, note, language); }, LeftOpen::Fail);
}

TEST(NoteEditorTest, VvestiStoresTheTypedLinesWithCarriageReturnLineFeed) {
    const std::optional<model::Text> stored =
        editNote(u"", model::UiLanguage::Russian, [](ui::NoteEditor& editor) {
            // The Return between the two words is a single line break in the text field, yet the
            // stored note must carry it as the pair \r\n.
            typeCharacters(textField(editor), QStringLiteral("Завод"));
            QTest::keyClick(textField(editor), Qt::Key_Return);
            typeCharacters(textField(editor), QStringLiteral("инженер"));
            EXPECT_EQ(storeButton(editor)->text(), "Ввести");
            EXPECT_EQ(cancelButton(editor)->text(), "Отмена");
            QTest::mouseClick(storeButton(editor), Qt::LeftButton);
        });
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(utf8(*stored), "Завод\r\nинженер");
}

// A no-break space keeps a figure and its unit together ("5 лет"): it is a
// character of its own, not a blank.
TEST(NoteEditorTest, ANoBreakSpaceStaysOne) {
    const std::optional<model::Text> stored =
        editNote(u"Приказ №\u00A012", model::UiLanguage::Russian, [](ui::NoteEditor& editor) {
            // Ctrl+End puts the caret behind the existing note; otherwise the typed text would go
            // in wherever the caret happened to stand.
            QTest::keyClick(textField(editor), Qt::Key_End, Qt::ControlModifier);
            typeCharacters(textField(editor), QStringLiteral(", 5\u00A0лет"));
            QTest::mouseClick(storeButton(editor), Qt::LeftButton);
        });
    ASSERT_TRUE(stored.has_value());
    // Covers one no-break space that was already in the note and one that was typed.
    // QPlainTextEdit::toPlainText() turns U+00A0 into an ordinary space, so a note taken from it
    // directly would fail here.
    EXPECT_EQ(utf8(*stored), "Приказ №\u00A012, 5\u00A0лет");
}

TEST(NoteEditorTest, CancelAndEscapeKeepTheNoteAndShowItFirst) {
    const std::function<void(ui::NoteEditor&)> leaveBy[] = {
        [](ui::NoteEditor& editor) { QTest::mouseClick(cancelButton(editor), Qt::LeftButton); },
        [](ui::NoteEditor& editor) { QTest::keyClick(textField(editor), Qt::Key_Escape); },
    };
    for (const auto& leave : leaveBy) {
        const std::optional<model::Text> stored =
            editNote(u"Завод\r\nинженер", model::UiLanguage::Russian, [&](ui::NoteEditor& editor) {
                // The stored \r\n must appear as one line break, the reverse of what storing does.
                EXPECT_EQ(textField(editor)->toPlainText(), "Завод\nинженер");
                // The text is altered before leaving, so the check below proves that an edit is
                // thrown away and not merely that nothing had changed.
                QTest::keyClicks(textField(editor), QStringLiteral("changed"));
                leave(editor);
            });
        // An empty optional, not the old text, is how the caller learns that the note stays as it
        // was.
        EXPECT_FALSE(stored.has_value());
    }
}

TEST(NoteEditorTest, UkrainianCancelButtonStoreButtonUnchanged) {
    editNote(u"", model::UiLanguage::Ukrainian, [](ui::NoteEditor& editor) {
        EXPECT_EQ(cancelButton(editor)->text(), "Скасування");
        EXPECT_EQ(storeButton(editor)->text(), "Ввести");
        // The result is of no interest here, but the callback still has to end the modal loop.
        editor.reject();
    });
}

// Tests that need the main window as the editor's parent. Use open() to inspect an editor directly
// and whenOpen() to work one by keyboard; focused() looks for the active modal widget and has none
// to dereference unless a modal window is up.
class NoteEditorWindowTest : public WindowFixture {
protected:
    // The caller owns the editor although form is its Qt parent. It must be destroyed before form,
    // which would otherwise delete it too; a local in the test body meets that.
    std::unique_ptr<ui::NoteEditor> open(int row, const model::Text& note,
                                         model::UiLanguage language) {
        auto editor = std::make_unique<ui::NoteEditor>(form.get(), row, note, language);
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }
    // The control of the open editor that has its focus.
    static QWidget* focused() { return QApplication::activeModalWidget()->focusWidget(); }
    // Opens the editor with open and runs keys once it is active; the keys
    // must close it.
    static std::optional<model::Text> whenOpen(std::function<void()> keys,
                                               std::function<std::optional<model::Text>()> open) {
        // Key strokes are sent only once the window is active. If it never becomes active they are
        // skipped, the editor stays open and LeftOpen::Fail applies.
        return inNextModal<ui::NoteEditor>(
            [keys](ui::NoteEditor& editor) {
                if (QTest::qWaitForWindowActive(&editor))
                    keys();
            },
            open, LeftOpen::Fail);
    }
};

TEST_F(NoteEditorWindowTest, TitleNamesTheRowAndTheTitleBarLetsItMove) {
    auto editor = open(2, u"", model::UiLanguage::Russian);
    // Rows are counted from 0 in code and from 1 in the title: row 2 reads as 3, and row 29 below
    // as 30.
    EXPECT_EQ(editor->windowTitle(), "Примечание, строка 3");
    EXPECT_FALSE(editor->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowTitleHint);
    // The expected size is given in twips and converted by the form's own scale, so the check does
    // not depend on the screen's resolution.
    EXPECT_EQ(editor->size(), form->twips().rect(0, 0, 4710, 3195).size());
    EXPECT_EQ(cancelButton(*editor)->text(), "Отмена");

    auto ukrainian = open(29, u"", model::UiLanguage::Ukrainian);
    EXPECT_EQ(ukrainian->windowTitle(), "Примiтка, рядок 30");
    EXPECT_EQ(cancelButton(*ukrainian)->text(), "Скасування");
}

// Keys go to whatever has the focus in the open editor, as the clerk types them.
TEST_F(NoteEditorWindowTest, ANoteIsWrittenAndStoredWithTheKeyboardAlone) {
    QStringList focusSeen;
    const std::optional<model::Text> note = whenOpen(
        [&] {
            focusSeen << focused()->objectName();
            QTest::keyClick(focused(), Qt::Key_End, Qt::ControlModifier);
            // Ctrl+Tab writes a tab character into the note, whereas the plain Tab further down
            // moves the focus to the button. The expected text shows the one, focusSeen the other.
            QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
            QTest::keyClicks(focused(), "shop 1");
            QTest::keyClick(focused(), Qt::Key_Return);
            QTest::keyClicks(focused(), "engineer");
            QTest::keyClick(focused(), Qt::Key_Tab);
            focusSeen << focused()->objectName();
            // Space presses the focused button, Command1, which stores the note and closes the
            // editor.
            QTest::keyClick(focused(), Qt::Key_Space);
        },
        [&] {
            return ui::QtDialogs().editNote(form.get(), 6, u"Завод", model::UiLanguage::Russian);
        });
    EXPECT_EQ(focusSeen, (QStringList{"PRIMtext", "Command1"}));
    ASSERT_TRUE(note);
    EXPECT_EQ(utf8(*note), "Завод\tshop 1\r\nengineer");
}

// Going backwards from the text, the focus reaches Command2 and then Command1, the storing button.
// Escape pressed there must still cancel, so the draft is dropped.
TEST_F(NoteEditorWindowTest, ShiftTabReachesCancelAndEscapeCancels) {
    QStringList focusSeen;
    const std::optional<model::Text> note = whenOpen(
        [&] {
            QTest::keyClicks(focused(), "draft");
            QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
            focusSeen << focused()->objectName();
            QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
            focusSeen << focused()->objectName();
            QTest::keyClick(focused(), Qt::Key_Escape);
        },
        [&] { return ui::QtDialogs().editNote(form.get(), 0, u"", model::UiLanguage::Russian); });
    EXPECT_EQ(note, std::nullopt);
    EXPECT_EQ(focusSeen, (QStringList{"Command2", "Command1"}));
}

TEST_F(NoteEditorWindowTest, OpensCentredOverTheMainWindowWhereverThatStands) {
    for (QPoint place : {QPoint(0, 0), QPoint(700, 300)}) {
        form->move(place);
        // Lets the move take effect before the editor works out its own place.
        QCoreApplication::processEvents();
        QRect shown;
        // The callback only measures and leaves the editor open, so LeftOpen::Fail is not passed
        // here.
        inNextModal<ui::NoteEditor>([&](ui::NoteEditor& editor) { shown = editor.frameGeometry(); },
                                    [&] {
                                        return ui::QtDialogs().editNote(form.get(), 4, u"",
                                                                        model::UiLanguage::Russian);
                                    });
        const QPoint offset = shown.center() - form->frameGeometry().center();
        // The tolerance is on the horizontal and vertical distances added together: 2 and 2 pass,
        // 3 and 2 do not.
        EXPECT_LE(offset.manhattanLength(), 4) << place.x() << "," << place.y();
    }
}

} // namespace
