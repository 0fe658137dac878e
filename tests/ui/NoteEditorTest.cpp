#include "ui/NoteEditor.h"

#include "support/TypeCharacters.h"
#include "support/Utf8.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens the real editor modally and lets the clerk's actions run inside it.
// An editor still open at the deadline fails the test and is closed, so that
// the run ends instead of waiting forever.
std::optional<model::Text> editNote(const model::Text& note, model::UiLanguage language,
                                    std::function<void(ui::NoteEditor&)> clerk) {
    QTimer::singleShot(0, [clerk] {
        auto* editor = dynamic_cast<ui::NoteEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        clerk(*editor);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] {
        ADD_FAILURE() << "the note editor did not close";
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    deadline.start(10000);
    ui::QtDialogs dialogs;
    return dialogs.editNote(nullptr, note, language);
}

TEST(NoteEditorTest, VvestiStoresTheTypedLinesWithCarriageReturnLineFeed) {
    const std::optional<model::Text> stored =
        editNote(u"", model::UiLanguage::Russian, [](ui::NoteEditor& editor) {
            typeCharacters(editor.textField(), QStringLiteral("Завод"));
            QTest::keyClick(editor.textField(), Qt::Key_Return);
            typeCharacters(editor.textField(), QStringLiteral("инженер"));
            EXPECT_EQ(editor.storeButton()->text(), "Ввести");
            EXPECT_EQ(editor.cancelButton()->text(), "Отмена");
            QTest::mouseClick(editor.storeButton(), Qt::LeftButton);
        });
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(utf8(*stored), "Завод\r\nинженер");
}

TEST(NoteEditorTest, CancelAndEscapeKeepTheNoteAndShowItFirst) {
    const std::function<void(ui::NoteEditor&)> leaveBy[] = {
        [](ui::NoteEditor& editor) { QTest::mouseClick(editor.cancelButton(), Qt::LeftButton); },
        [](ui::NoteEditor& editor) { QTest::keyClick(editor.textField(), Qt::Key_Escape); },
    };
    for (const auto& leave : leaveBy) {
        const std::optional<model::Text> stored =
            editNote(u"Завод\r\nинженер", model::UiLanguage::Russian, [&](ui::NoteEditor& editor) {
                EXPECT_EQ(editor.textField()->toPlainText(), "Завод\nинженер");
                QTest::keyClicks(editor.textField(), QStringLiteral("changed"));
                leave(editor);
            });
        EXPECT_FALSE(stored.has_value());
    }
}

TEST(NoteEditorTest, UkrainianCancelButtonStoreButtonUnchanged) {
    editNote(u"", model::UiLanguage::Ukrainian, [](ui::NoteEditor& editor) {
        EXPECT_EQ(editor.cancelButton()->text(), "Скасування");
        EXPECT_EQ(editor.storeButton()->text(), "Ввести");
        editor.reject();
    });
}

} // namespace
