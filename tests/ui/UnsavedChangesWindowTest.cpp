#include "support/NextModal.h"
#include "support/WindowFixture.h"
#include "ui/QtDialogs.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

using model::Field;
using Answer = ui::Dialogs::UnsavedAnswer;

namespace {

class UnsavedChangesWindowTest : public WindowFixture {
protected:
    QTemporaryDir dir;
};

TEST_F(UnsavedChangesWindowTest, TheCaptionMarksTypingUntilSaveOpenOrNew) {
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон");
    typePeriod(0, "01.01.2000", "01.01.2001");
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон*");

    const QString path = dir.filePath("a.pzm");
    dialogs.paths = {path};
    form->controls().menuItem("SaveFile")->trigger();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон " + path);

    type(Field::Coefficient, 3, "2");
    EXPECT_TRUE(form->isWindowModified());
    dialogs.paths = {path};
    form->controls().menuItem("OpenFile")->trigger();
    EXPECT_FALSE(form->isWindowModified());

    typePeriod(0, "01.01.2000", "01.01.2001");
    form->controls().menuItem("NewSchet")->trigger();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(caption(), "Тарвелон");
}

TEST_F(UnsavedChangesWindowTest, AFailedSaveOrOpenLeavesTheMark) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    dialogs.paths = {dir.filePath("missing/a.pzm"), dir.filePath("none.pzm")};
    form->controls().menuItem("SaveFile")->trigger();
    ASSERT_EQ(dialogs.cannotSave.size(), 1u);
    form->controls().menuItem("OpenFile")->trigger();
    ASSERT_EQ(dialogs.cannotOpen.size(), 1u);
    EXPECT_TRUE(form->isWindowModified());
}

struct CloseCase {
    const char* name;
    std::vector<Answer> answers;
    bool saveWorks;
    bool closes;
};

TEST_F(UnsavedChangesWindowTest, ClosingAsksAndKeepsTheWindowUnlessToldOtherwise) {
    const CloseCase cases[] = {
        {"cancel", {Answer::Cancel}, true, false},
        {"save fails", {Answer::Save}, false, false},
        {"save works", {Answer::Save}, true, true},
        {"discard", {Answer::Discard}, true, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        typePeriod(0, "01.01.2000", "01.01.2001");
        settings.values.remove("xpol");
        dialogs.saveChangesAsked = 0;
        dialogs.saveChangesAnswers = c.answers;
        const QString path = dir.filePath(c.saveWorks ? "saved.pzm" : "missing/saved.pzm");
        QFile::remove(path);
        dialogs.paths = {path};
        form->controls().menuItem("Exit1")->trigger();
        EXPECT_EQ(dialogs.saveChangesAsked, 1);
        EXPECT_EQ(form->isVisible(), !c.closes);
        EXPECT_EQ(settings.values.contains("xpol"), c.closes)
            << "the position is written on closing";
        EXPECT_EQ(QFile::exists(path), c.answers[0] == Answer::Save && c.saveWorks);
    }
}

TEST_F(UnsavedChangesWindowTest, TheFrameClosesAWorksheetWithoutChangesAtOnce) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    form->controls().menuItem("NewSchet")->trigger();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.saveChangesAsked, 0);
    EXPECT_TRUE(settings.values.contains("xpol"));
}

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
    ui::QtDialogs real;
    for (const QuestionCase& c : cases) {
        const QString pressed = QString::fromUtf16(c.pressed);
        SCOPED_TRACE(pressed.toStdString());
        QString shown;
        EXPECT_EQ(inNextModal<QMessageBox>(
                      [&](QMessageBox& box) {
                          shown = box.text();
                          for (QAbstractButton* button : box.buttons())
                              if (button->text() == pressed)
                                  button->click();
                      },
                      [&] { return real.askSaveChanges(form.get(), c.language); }),
                  c.answer);
        EXPECT_EQ(shown, QString::fromUtf16(c.question));
    }
}

} // namespace
