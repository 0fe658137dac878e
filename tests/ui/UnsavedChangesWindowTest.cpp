/*
 * Drives the window through menu items and typed keys, and checks when typed work counts as
 * unsaved, who is asked about it and what follows from the answer. Answers and file paths are
 * queued in the fixture's `dialogs` before the action that uses them; counters and logs kept there
 * are read afterwards. Two tests build `ui::QtDialogs` instead and press buttons in real message
 * boxes. The two tests that repeat an action over a table of cases call `SetUp()` again per case
 * and reset leftover files, settings and counters by hand, because the fixture object and its
 * folder live on through the loop.
 */
#include "support/NextModal.h"
#include "support/WindowFixture.h"
#include "ui/dialogs/QtDialogs.h"

#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using model::Field;
using Answer = ui::Dialogs::UnsavedAnswer;

namespace {

class UnsavedChangesWindowTest : public WindowFixture {
protected:
    // One folder per test, removed with its contents when the fixture is destroyed. Paths below
    // its subfolder "missing", which no test creates, stand for a save that fails.
    QTemporaryDir dir;
};

// One window goes through the whole life of the mark: typing sets it, and saving, opening and
// starting anew clear it. The caption shows the same state, with an asterisk while modified and
// with the path after a save; a new worksheet drops the path again.
TEST_F(UnsavedChangesWindowTest, TheCaptionMarksTypingUntilSaveOpenOrNew) {
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон");
    typePeriod(0, "01.01.2000", "01.01.2001");
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон*");

    const QString path = dir.filePath("a.pzm");
    // Queued before the trigger, because the file dialog has to find its path while the menu item
    // is running.
    dialogs.paths = {path};
    form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон " + path);

    // Editing the saved worksheet makes it unsaved again, so Open has a question to ask before its
    // file dialog. That is why both an answer and a path are queued below.
    type(Field::Coefficient, 3, "2");
    EXPECT_TRUE(form->isWindowModified());
    dialogs.saveChangesAnswers = {Answer::Discard};
    dialogs.paths = {path};
    form->controls().menuItem(ui::MenuItem::OpenFile)->trigger();
    EXPECT_FALSE(form->isWindowModified());

    typePeriod(0, "01.01.2000", "01.01.2001");
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон");
}

TEST_F(UnsavedChangesWindowTest, AFailedSaveOrOpenLeavesTheMark) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    // The paths are used up in order, so the save must be triggered before the open. The first
    // lies in a folder that does not exist, the second names a file that was not written.
    dialogs.paths = {dir.filePath("missing/a.pzm"), dir.filePath("none.pzm")};
    form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
    // Asserted rather than expected: the mark checked at the end proves something only if the
    // save, and below it the open, really failed.
    ASSERT_EQ(dialogs.cannotSave.size(), 1u);
    form->controls().menuItem(ui::MenuItem::OpenFile)->trigger();
    ASSERT_EQ(dialogs.cannotOpen.size(), 1u);
    EXPECT_TRUE(form->isWindowModified());
}

// `saveWorks` selects a writable or an unwritable path, and `closes` is the expected outcome. The
// path is queued even for answers that should not use it.
struct CloseCase {
    const char* name;
    std::vector<Answer> answers;
    bool saveWorks;
    bool closes;
};

// Cancel keeps the window, and so does a Save that could not write its file, since closing then
// would lose the work. A successful Save and a Discard let it go.
TEST_F(UnsavedChangesWindowTest, ClosingAsksAndKeepsTheWindowUnlessToldOtherwise) {
    const CloseCase cases[] = {
        {"cancel", {Answer::Cancel}, true, false},
        {"save fails", {Answer::Save}, false, false},
        {"save works", {Answer::Save}, true, true},
        {"discard", {Answer::Discard}, true, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework ran this once before the body. It runs again here because an earlier case
        // may have closed the window that the next one has to type into.
        SetUp();
        typePeriod(0, "01.01.2000", "01.01.2001");
        // The key serves as evidence that closing went through. Left over from "save works", it
        // would let "discard" pass without anything being written.
        settings.values.remove("xpol");
        dialogs.saveChangesAsked = 0;
        dialogs.saveChangesAnswers = c.answers;
        const QString path = dir.filePath(c.saveWorks ? "saved.pzm" : "missing/saved.pzm");
        // The folder is shared by the cases: saved.pzm from "save works" would still exist in
        // "discard", which expects no file.
        QFile::remove(path);
        dialogs.paths = {path};
        form->controls().menuItem(ui::MenuItem::Exit1)->trigger();
        // Once even when the save fails: the failure leaves the window open and does not bring the
        // question up a second time.
        EXPECT_EQ(dialogs.saveChangesAsked, 1);
        EXPECT_EQ(form->isVisible(), !c.closes);
        EXPECT_EQ(settings.values.contains("xpol"), c.closes)
            << "the position is written on closing";
        EXPECT_EQ(QFile::exists(path), c.answers[0] == Answer::Save && c.saveWorks);
    }
}

TEST_F(UnsavedChangesWindowTest, TheFrameClosesAWorksheetWithoutChangesAtOnce) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    // New itself asks about the unsaved period typed above, so the count starts again here and
    // covers the close alone.
    dialogs.saveChangesAsked = 0;
    // Closes the widget directly instead of through the Exit item, and returns true when the close
    // was accepted. The position must be written on this route too.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.saveChangesAsked, 0);
    EXPECT_TRUE(settings.values.contains("xpol"));
}

// `pressed` is the label of the button to click, so a wrong translation fails a case just as a
// wrong answer does.
struct QuestionCase {
    model::UiLanguage language;
    const char16_t* question;
    const char16_t* pressed;
    Answer answer;
};

TEST_F(UnsavedChangesWindowTest, TheRealQuestionSpeaksTheInterfaceLanguage) {
    const QuestionCase cases[] = {
        {model::UiLanguage::Russian, u"Сохранить изменения?", u"Сохранить", Answer::Save},
        {model::UiLanguage::Russian, u"Сохранить изменения?", u"Не сохранять", Answer::Discard},
        {model::UiLanguage::Russian, u"Сохранить изменения?", u"Отмена", Answer::Cancel},
        {model::UiLanguage::Ukrainian, u"Зберегти зміни?", u"Зберегти", Answer::Save},
        {model::UiLanguage::Ukrainian, u"Зберегти зміни?", u"Не зберігати", Answer::Discard},
        {model::UiLanguage::Ukrainian, u"Зберегти зміни?", u"Скасувати", Answer::Cancel},
    };
    // The real dialogs, not the fixture's scripted ones: the wording and the mapping from button
    // to answer are what is tested.
    ui::QtDialogs real;
    for (const QuestionCase& c : cases) {
        const QString pressed = QString::fromUtf16(c.pressed);
        SCOPED_TRACE(pressed.toStdString());
        QString shown;
        // The question is handed over as a callable because it returns only after a button has
        // been chosen; the press has to be arranged before the box opens.
        EXPECT_EQ(pressInNextQuestion(pressed, shown,
                                      [&] { return real.askSaveChanges(form.get(), c.language); }),
                  c.answer);
        EXPECT_EQ(shown, QString::fromUtf16(c.question));
    }
}

// `saveWorks` affects the outcome for the answer Save alone. `replaced` tells whether the typed
// period should be gone afterwards.
struct ReplaceCase {
    const char* name;
    ui::MenuItem item;
    Answer answer;
    bool saveWorks;
    bool replaced;
};

// New and Open ask first, as closing does; Undo brings back what they replaced.
TEST_F(UnsavedChangesWindowTest, NewAndOpenAskBeforeTheyReplaceUnsavedWork) {
    const QString other = dir.filePath("other.pzm");
    const ReplaceCase cases[] = {
        {"new, cancel", ui::MenuItem::NewSchet, Answer::Cancel, true, false},
        {"new, discard", ui::MenuItem::NewSchet, Answer::Discard, true, true},
        {"new, save fails", ui::MenuItem::NewSchet, Answer::Save, false, false},
        {"new, save works", ui::MenuItem::NewSchet, Answer::Save, true, true},
        {"open, cancel", ui::MenuItem::OpenFile, Answer::Cancel, true, false},
        {"open, discard", ui::MenuItem::OpenFile, Answer::Discard, true, true},
        {"open, save fails", ui::MenuItem::OpenFile, Answer::Save, false, false},
        {"open, save works", ui::MenuItem::OpenFile, Answer::Save, true, true},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QFile::remove(other);
        // Prepares the file that Open will load. Its 1990 period differs from the one typed later,
        // so a successful Open can be told from a refused one. New then clears the form and leaves
        // the saved file behind.
        typePeriod(0, "01.03.1990", "01.03.1995");
        dialogs.paths = {other};
        form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
        form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
        typePeriod(0, "01.01.2000", "01.01.2001");
        const QString saved = dir.filePath(c.saveWorks ? "saved.pzm" : "missing/saved.pzm");
        QFile::remove(saved);
        dialogs.saveChangesAsked = 0;
        dialogs.saveChangesAnswers = {c.answer};
        dialogs.paths.clear();
        // Queues exactly the file dialogs the case should show, the save before the open. "open,
        // save works" gets saved.pzm and then other.pzm; "open, save fails" gets just the
        // unwritable path, as the open dialog must not follow; "new, discard" gets none.
        if (c.answer == Answer::Save)
            dialogs.paths.push_back(saved);
        if (c.item == ui::MenuItem::OpenFile && c.replaced)
            dialogs.paths.push_back(other);
        dialogs.offeredNames.clear();

        form->controls().menuItem(c.item)->trigger();
        EXPECT_EQ(dialogs.saveChangesAsked, 1);
        EXPECT_TRUE(dialogs.paths.empty()) << "every dialog expected was shown, and no other";
        // Opening brings in 01.03.1990 and New takes the typed date away, so one comparison with
        // the typed date serves both commands.
        EXPECT_EQ(field(Field::StartDate, 0)->text() != "01.01.2000", c.replaced);
        EXPECT_EQ(QFile::exists(saved), c.answer == Answer::Save && c.saveWorks);
        if (!c.replaced)
            continue;
        // One step is enough after Discard as well as after Save, so even discarded work can be
        // brought back.
        form->controls().menuItem(ui::MenuItem::Undo)->trigger();
        EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    }
}

// Interval entry offers no save anywhere: no file holds the intervals.
TEST_F(UnsavedChangesWindowTest, IntervalEntryAsksOnlyWhetherToGoOnWithoutTheIntervals) {
    using Leaving = ui::Dialogs::LeavingIntervals;
    form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    type(Field::PreferentialResult, 0, "05-00-00");
    type(Field::PreferentialResult, 1, "03-06-20");
    form->controls().textBox(Field::EmployeeName)->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(form->controls().textBox(Field::EmployeeName), "Petrov");
    // The save shortcut is pressed with both intervals and a name typed, and still no file name is
    // offered.
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(dialogs.offeredNames.isEmpty());

    // False means stay, so `close()` reports that the window was not closed.
    dialogs.leaveIntervalsAnswers = {false};
    EXPECT_FALSE(form->close());
    // One answer for each of the two New commands below: the first is refused and row 1 keeps
    // 03-06-20, the second goes ahead and empties it.
    dialogs.leaveIntervalsAnswers = {false, true};
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    EXPECT_EQ(field(Field::PreferentialResult, 1)->text(), "03-06-20");
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    EXPECT_TRUE(field(Field::PreferentialResult, 1)->text().isEmpty());
    // The log also holds the reason for asking: one refused close, then two attempts at a new
    // worksheet.
    EXPECT_EQ(dialogs.leaveIntervalsAsked,
              (std::vector<Leaving>{Leaving::Close, Leaving::NewWorksheet, Leaving::NewWorksheet}));
    EXPECT_EQ(dialogs.saveChangesAsked, 0);
    EXPECT_TRUE(dialogs.offeredNames.isEmpty());

    // A name alone loses nothing a file could not hold again.
    QTest::keyClicks(form->controls().textBox(Field::EmployeeName), "Petrov");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.leaveIntervalsAsked.size(), 3u);
}

// Results the period entry left in interval entry are no typed intervals.
TEST_F(UnsavedChangesWindowTest, IntervalEntryOverCalculatedRowsAsksNothingUntilOneIsTyped) {
    // Saving first leaves no unsaved period behind. What remains in row 0 during interval entry is
    // a calculated result, and closing must not take it for a typed one.
    typePeriod(0, "01.01.2000", "01.01.2001");
    dialogs.paths = {dir.filePath("a.pzm")};
    form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
    form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.leaveIntervalsAsked.empty());
}

// The label for going on depends on the action as well as the language, while the cancel label
// depends on the language alone.
struct IntervalQuestionCase {
    model::UiLanguage language;
    ui::Dialogs::LeavingIntervals leaving;
    const char16_t* question;
    const char16_t* goOn;
    const char16_t* cancel;
};

TEST_F(UnsavedChangesWindowTest, TheRealIntervalsQuestionSpeaksTheInterfaceLanguage) {
    using Leaving = ui::Dialogs::LeavingIntervals;
    const IntervalQuestionCase cases[] = {
        {model::UiLanguage::Russian, Leaving::Close,
         u"Интервалы не сохраняются в файл. Закрыть без сохранения?", u"Закрыть", u"Отмена"},
        {model::UiLanguage::Ukrainian, Leaving::Close,
         u"Інтервали не зберігаються у файл. Закрити без збереження?", u"Закрити", u"Скасувати"},
        {model::UiLanguage::Russian, Leaving::NewWorksheet,
         u"Интервалы не сохраняются в файл. Начать новый расчет без сохранения?", u"Начать",
         u"Отмена"},
        {model::UiLanguage::Ukrainian, Leaving::NewWorksheet,
         u"Інтервали не зберігаються у файл. Почати новий розрахунок без збереження?", u"Почати",
         u"Скасувати"},
    };
    ui::QtDialogs real;
    for (const IntervalQuestionCase& c : cases) {
        // Both buttons are tried for each row, and the loop value is also the expected return:
        // true for going on, false for cancel.
        for (const bool goOn : {true, false}) {
            const QString pressed = QString::fromUtf16(goOn ? c.goOn : c.cancel);
            SCOPED_TRACE(pressed.toStdString());
            QString shown;
            QStringList buttons;
            EXPECT_EQ(
                inNextModal<QMessageBox>(
                    [&](QMessageBox& box) {
                        // Text and labels are copied before the click, because the click ends the
                        // box. The buttons are found by label, as a user would find them.
                        shown = box.text();
                        for (QAbstractButton* button : box.buttons())
                            buttons << button->text();
                        for (QAbstractButton* button : box.buttons())
                            if (button->text() == pressed)
                                button->click();
                    },
                    [&] { return real.askLeaveIntervals(form.get(), c.language, c.leaving); }),
                goOn);
            EXPECT_EQ(shown, QString::fromUtf16(c.question));
            // Two buttons and no third: going on or cancelling, with no offer to save.
            EXPECT_EQ(buttons.size(), 2);
        }
    }
}

} // namespace
