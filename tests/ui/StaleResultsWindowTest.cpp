/*
 * Checks the warning line that appears when shown results no longer match the calculation options,
 * and the question asked before such results are printed. Tests switch options through menu
 * actions, then compare the line's text with the results, which stay as they were until a
 * recalculation. An option switch is no undo step, but the results are part of what Undo and Redo
 * put back, so the line has to be judged again after each of them. The last test uses the real
 * dialog in place of the fixture's prepared answers.
 */
#include "support/NextModal.h"
#include "support/WindowFixture.h"
#include "ui/dialogs/QtDialogs.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using model::Field;
using PrintAnswer = ui::Dialogs::PrintAnswer;

namespace {

const QString stale = QString::fromUtf16(u"Результаты не пересчитаны после смены настроек");

class StaleResultsWindowTest : public WindowFixture {
protected:
    // The panel line's texts, when it shows.
    QString panelLine() const {
        // The overlap warning and the stale notice share this one label. isHidden asks for the
        // label's own state, and a hidden label counts as empty whatever text it still holds.
        auto* line = static_cast<QLabel*>(form->controls().panel(ui::Panel::OverlapWarning));
        return line->isHidden() ? QString() : line->text();
    }
    // Goes through the action itself, so no menu has to be opened; a disabled action ignores the
    // call.
    void click(ui::MenuItem item) { form->controls().menuItem(item)->trigger(); }
};

TEST_F(StaleResultsWindowTest, AnOptionSwitchMarksTheResultsUntilThePass) {
    click(ui::MenuItem::dayout);
    EXPECT_TRUE(panelLine().isEmpty()) << "no result to leave behind";
    // Switches the option back, so that the period below is calculated under the starting options.
    click(ui::MenuItem::dayout);
    typePeriod(0, "01.01.2000", "01.01.2001");
    for (ui::MenuItem item : {ui::MenuItem::dayout, ui::MenuItem::kof05, ui::MenuItem::Sila}) {
        SCOPED_TRACE(item);
        click(item);
        EXPECT_EQ(panelLine(), stale);
        EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
        // dayout and kof05 are toggles and go back with a second click; Sila is left by choosing
        // gragd instead.
        click(item == ui::MenuItem::Sila ? ui::MenuItem::gragd : item);
        EXPECT_TRUE(panelLine().isEmpty()) << "back where it was, nothing calculated";
    }
    // Row 1 is now calculated while dayout is switched. Switching back therefore does not bring
    // all results in line, and the notice stays until Raschet calculates again.
    click(ui::MenuItem::dayout);
    typePeriod(1, "01.01.2002", "01.01.2003");
    click(ui::MenuItem::dayout);
    EXPECT_EQ(panelLine(), stale) << "row 2 was calculated under the other option";
    click(ui::MenuItem::Raschet);
    EXPECT_TRUE(panelLine().isEmpty());

    click(ui::MenuItem::dayout);
    // The line is already showing when the language changes, so its text has to be translated in
    // place.
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(panelLine(),
              QString::fromUtf16(u"Результати не перераховано після зміни налаштувань"));
    click(ui::MenuItem::SelInterval);
    EXPECT_TRUE(panelLine().isEmpty()) << "interval entry shows no period results";
    click(ui::MenuItem::SelPeriod);
    EXPECT_TRUE(panelLine().isEmpty()) << "period entry calculates every row again";
}

// Results put back by Redo that were fresh under other options are stale.
TEST_F(StaleResultsWindowTest, UndoAndRedoPutTheLineBackWithTheResults) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    click(ui::MenuItem::dayout);
    ASSERT_EQ(panelLine(), stale);
    // Takes back the typed end date, not the option: the result disappears while dayout stays
    // switched.
    click(ui::MenuItem::Undo);
    EXPECT_TRUE(field(Field::CalendarResult, 0)->text().isEmpty());
    EXPECT_TRUE(panelLine().isEmpty()) << "no result left to be stale";
    click(ui::MenuItem::Redo);
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
    // Redo brings back the result from before the switch, which does not match the option in
    // force.
    EXPECT_EQ(panelLine(), stale);
}

TEST_F(StaleResultsWindowTest, TheLineStandsBesideTheOverlapWarning) {
    typePeriod(0, "01.01.2000", "01.01.2002");
    // Shares the year 2001 with row 0, which raises the overlap warning as well.
    typePeriod(1, "01.01.2001", "01.01.2003");
    click(ui::MenuItem::kof05);
    EXPECT_EQ(panelLine(),
              QString::fromUtf16(u"Есть пересекающиеся периоды") + QLatin1Char('\n') + stale);
    QWidget* line = form->controls().panel(ui::Panel::OverlapWarning);
    // Two messages need more lines than one, so the label must be at least as high as its text
    // wrapped to its width.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
}

struct PrintCase {
    const char* name;
    PrintAnswer answer;
    int previews;
    const char* result;
};

TEST_F(StaleResultsWindowTest, PrintingStaleResultsAsksFirst) {
    // dayout adds a day, so a recalculated period reads 01-00-01 and an untouched one 01-00-00.
    // Cancel is the one answer that leads to no preview.
    const PrintCase cases[] = {
        {"recalculate", PrintAnswer::Recalculate, 1, "01-00-01"},
        {"as shown", PrintAnswer::AsShown, 1, "01-00-00"},
        {"cancel", PrintAnswer::Cancel, 0, "01-00-00"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.values.clear(); // the last case's dayout
        // Builds a fresh window for each case, after the settings are cleared, so that it starts
        // with dayout off.
        SetUp();
        dialogs.recalculateAsked = 0;
        typePeriod(0, "01.01.2000", "01.01.2001");
        dialogs.printFromPreview = false;
        click(ui::MenuItem::StartPrint);
        EXPECT_EQ(dialogs.recalculateAsked, 0) << "results in line: nothing to ask";
        click(ui::MenuItem::dayout);
        dialogs.recalculateAnswer = c.answer;
        // The print just above may have counted a preview already; this case counts from zero.
        dialogs.previews = 0;
        click(ui::MenuItem::StartPrint);
        EXPECT_EQ(dialogs.recalculateAsked, 1);
        EXPECT_EQ(dialogs.previews, c.previews);
        EXPECT_EQ(field(Field::CalendarResult, 0)->text(), c.result);
        if (c.answer != PrintAnswer::Recalculate)
            continue;
        // The recalculation before the print is a step of its own.
        form->controls().menuItem(ui::MenuItem::Undo)->trigger();
        EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
        EXPECT_EQ(panelLine(), stale);
    }
}

struct PrintQuestionCase {
    model::UiLanguage language;
    const char16_t* question;
    const char16_t* pressed;
    PrintAnswer answer;
};

TEST_F(StaleResultsWindowTest, TheRealQuestionSpeaksTheInterfaceLanguage) {
    const PrintQuestionCase cases[] = {
        {model::UiLanguage::Russian, u"Пересчитать перед печатью?", u"Да",
         PrintAnswer::Recalculate},
        {model::UiLanguage::Russian, u"Пересчитать перед печатью?", u"Нет", PrintAnswer::AsShown},
        {model::UiLanguage::Russian, u"Пересчитать перед печатью?", u"Отмена", PrintAnswer::Cancel},
        {model::UiLanguage::Ukrainian, u"Перерахувати перед друком?", u"Так",
         PrintAnswer::Recalculate},
        {model::UiLanguage::Ukrainian, u"Перерахувати перед друком?", u"Ні", PrintAnswer::AsShown},
        {model::UiLanguage::Ukrainian, u"Перерахувати перед друком?", u"Скасувати",
         PrintAnswer::Cancel},
    };
    // The dialogs the program itself uses, so the wording and the button texts are tested too.
    ui::QtDialogs real;
    for (const PrintQuestionCase& c : cases) {
        const QString pressed = QString::fromUtf16(c.pressed);
        SCOPED_TRACE(pressed.toStdString());
        // Declared inside the loop: if no question appeared, the text would stay empty and the
        // last check would fail.
        QString shown;
        // The call blocks while the question is open, so the helper is given the button to press
        // beforehand and runs the question itself through the lambda.
        EXPECT_EQ(pressInNextQuestion(
                      pressed, shown,
                      [&] { return real.askRecalculateBeforePrint(form.get(), c.language); }),
                  c.answer);
        EXPECT_EQ(shown, QString::fromUtf16(c.question));
    }
}

} // namespace
