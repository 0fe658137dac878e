/*
 * Checks how the main window restores its options at start-up and how the menu changes them
 * afterwards. A test seeds the settings, calls start(), then compares menu marks, the enterprise
 * type, window texts and the keys written back. Settings seeded through the values map use
 * lower-case keys, while stored() is also given mixed-case ones. The order of the restore steps
 * shows in the results, since a later step can replace texts set by an earlier one. The last tests
 * make the settings fail, for one key and then altogether.
 */
#include "support/MainFormInternals.h"
#include "support/StartUpFixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

using model::EnterpriseType;
using model::Field;

namespace {

class OptionsWindowTest : public StartUpFixture {
protected:
    // The cast is unchecked, so pass only panels that really are labels.
    QString text(ui::Panel control) const {
        return static_cast<QLabel*>(form->controls().panel(control))->text();
    }
};

TEST_F(OptionsWindowTest, FirstStartWritesTheKeysAndLeavesBothOptionsOff) {
    start();
    EXPECT_TRUE(checked(ui::MenuItem::gragd));
    EXPECT_FALSE(checked(ui::MenuItem::Sila));
    EXPECT_FALSE(checked(ui::MenuItem::kof05));
    EXPECT_FALSE(checked(ui::MenuItem::dayout));
    EXPECT_TRUE(checked(ui::MenuItem::Russian));
    // The enterprise type is held apart from the two menu marks, so the tests compare both.
    EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), EnterpriseType::Civil);
    EXPECT_EQ(stored("TipPredpr"), "1");
    EXPECT_EQ(stored("dayout"), "0");
    EXPECT_EQ(stored("kof05"), "0");
    EXPECT_EQ(stored("Lang"), "0");
    // The language step comes last and sets its own standard texts.
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(text(ui::Panel::TotalsHeading), "Итого выслуга лет -");
}

TEST_F(OptionsWindowTest, OnOffOptionsAreRestoredFromTheirKeys) {
    struct Case {
        const char* dayout; // nullptr: absent
        // Inserted in every case, unlike dayout, so an empty string here means a key that is
        // present without a value.
        const char* kof05;
        bool dayoutOn;
        bool kof05On;
        const char* dayoutWritten;
        const char* kof05Written;
    };
    // The window is composed with dayout unchecked and kof05 checked. A stored 2 therefore inverts
    // them to dayout on, written as 1, and kof05 off, written as 0. Text is compared as a number,
    // so " 1 " and "1.0" both count as 1, and the key is written back in its plain form.
    const Case cases[] = {
        {"1", "1", true, true, "1", "1"},
        {"0", "0", false, false, "0", "0"},
        {" 1 ", "1.0", true, true, "1", "1"},
        // Neither mark is touched before the toggle, which inverts the composition's.
        {"2", "2", true, false, "1", "0"},
        {"-1", "0.5", true, false, "1", "0"},
        // Not a number: cleared, set, toggled off.
        {"abc", "1x", false, false, "0", "0"},
        {nullptr, "", false, false, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Dayout=" << (c.dayout ? c.dayout : "(absent)") << " kof05=" << c.kof05);
        // Each start writes the keys back. Without clearing, the case with dayout absent would
        // find the 0 left by the case before it.
        settings.values.clear();
        if (c.dayout)
            settings.values.insert("dayout", c.dayout);
        settings.values.insert("kof05", c.kof05);
        start();
        EXPECT_EQ(checked(ui::MenuItem::dayout), c.dayoutOn);
        EXPECT_EQ(checked(ui::MenuItem::kof05), c.kof05On);
        EXPECT_EQ(stored("Dayout"), c.dayoutWritten);
        EXPECT_EQ(stored("kof05"), c.kof05Written);
    }
}

TEST_F(OptionsWindowTest, EnterpriseTypeIsRestoredFromTipPredpr) {
    struct Case {
        const char* stored;
        EnterpriseType type;
        const char* written;
    };
    // Everything here but 0 ends as Civil, yet the key is treated differently: an empty value is
    // replaced with 1, while an unknown 7 stays in the settings.
    const Case cases[] = {
        {"0", EnterpriseType::Force, "0"},
        {"1", EnterpriseType::Civil, "1"},
        {"", EnterpriseType::Civil, "1"},
        {"7", EnterpriseType::Civil, "7"}, // never written by the program; left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.values.clear();
        settings.values.insert("tippredpr", c.stored);
        start();
        EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), c.type);
        EXPECT_EQ(checked(ui::MenuItem::Sila), c.type == EnterpriseType::Force);
        EXPECT_EQ(checked(ui::MenuItem::gragd), c.type == EnterpriseType::Civil);
        EXPECT_EQ(stored("TipPredpr"), c.written);
    }
}

TEST_F(OptionsWindowTest, TogglesWriteTheirKeysAtOnce) {
    // Starts with the option on, so the first trigger must turn it off and write 0, and the second
    // must bring back both the mark and the 1.
    settings.values.insert("kof05", "1");
    start();
    form->controls().menuItem(ui::MenuItem::kof05)->trigger();
    EXPECT_FALSE(checked(ui::MenuItem::kof05));
    EXPECT_EQ(stored("kof05"), "0");
    form->controls().menuItem(ui::MenuItem::kof05)->trigger();
    EXPECT_TRUE(checked(ui::MenuItem::kof05));
    EXPECT_EQ(stored("kof05"), "1");

    form->controls().menuItem(ui::MenuItem::dayout)->trigger();
    EXPECT_TRUE(checked(ui::MenuItem::dayout));
    EXPECT_EQ(stored("dayout"), "1");
}

TEST_F(OptionsWindowTest, EnterpriseTypeHandlersSetMarksKeyAndRussianTexts) {
    // Starts in Ukrainian, which makes it visible that the enterprise type handlers put up Russian
    // texts whatever the language.
    settings.values.insert("lang", "1");
    start();
    form->controls().menuItem(ui::MenuItem::Sila)->trigger();
    EXPECT_TRUE(checked(ui::MenuItem::Sila));
    EXPECT_FALSE(checked(ui::MenuItem::gragd));
    EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), EnterpriseType::Force);
    EXPECT_EQ(stored("TipPredpr"), "0");
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(text(ui::Panel::TotalsHeading), "Итого выслуга лет -");
    EXPECT_EQ(text(ui::Panel::CalendarHeading), "календарная");
    EXPECT_EQ(text(ui::Panel::PreferentialHeading), "льготная");

    form->controls().menuItem(ui::MenuItem::gragd)->trigger();
    EXPECT_TRUE(checked(ui::MenuItem::gragd));
    EXPECT_FALSE(checked(ui::MenuItem::Sila));
    EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), EnterpriseType::Civil);
    EXPECT_EQ(stored("TipPredpr"), "1");
    // Choosing Civil by hand gives this caption, while a first start that is also Civil ends with
    // the other one, because there the language step runs last.
    EXPECT_EQ(caption(), "Расчет стажа работы");
    EXPECT_EQ(text(ui::Panel::TotalsHeading), "Итого стаж работы -");
    EXPECT_EQ(text(ui::Panel::CalendarHeading), "календарный");
    EXPECT_EQ(text(ui::Panel::PreferentialHeading), "льготный");
    EXPECT_TRUE(checked(ui::MenuItem::Ukraine)); // the language stays
}

TEST_F(OptionsWindowTest, ChangingAnOptionWaitsForRaschet) {
    start();
    typePeriod(0, "01.01.2000", "01.01.2002");
    // The coefficient already in the field is selected first, so the typing replaces it instead of
    // adding to it.
    field(Field::Coefficient, 0)->setFocus(Qt::MouseFocusReason);
    field(Field::Coefficient, 0)->selectAll();
    QTest::keyClicks(field(Field::Coefficient, 0), "0.5");
    // Two years from 2000 to 2002 stay whole in the calendar result, and the coefficient 0.5
    // halves them to one year in the preferential result.
    ASSERT_EQ(field(Field::CalendarResult, 0)->text(), "02-00-00");
    ASSERT_EQ(field(Field::PreferentialResult, 0)->text(), "01-00-00");

    form->controls().menuItem(ui::MenuItem::Sila)->trigger();
    form->controls().menuItem(ui::MenuItem::dayout)->trigger();
    // The marks have changed but the figures have not; only the Raschet command below applies the
    // new options.
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "02-00-00");
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "01-00-00");

    // Force structures count the study period halved in the calendar reckoning too.
    form->controls().menuItem(ui::MenuItem::Raschet)->trigger();
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
    EXPECT_EQ(form->controls().textBox(Field::CalendarTotal)->toPlainText(),
              "01 лет           00 месяцев  00 дней");
}

TEST_F(OptionsWindowTest, AnUnreadTypeIsNotWrittenOverWithTheDefault) {
    settings.values["tippredpr"] = "0";
    // Only this key fails to be read. The run falls back to Civil, but the stored 0, meaning
    // Force, must survive. A key that is merely absent does get the default written.
    settings.failingKey = "tippredpr";
    start();
    EXPECT_TRUE(checked(ui::MenuItem::gragd));
    EXPECT_EQ(settings.values["tippredpr"], "0");
}

TEST_F(OptionsWindowTest, AFailingStoreSkipsTheRestoreSteps) {
    // With the whole store failing, the marks stay as the window was composed. That is why kof05
    // is on here, although an ordinary first start turns it off.
    settings.failing = true;
    start();
    EXPECT_TRUE(checked(ui::MenuItem::kof05)); // as composed
    EXPECT_FALSE(checked(ui::MenuItem::dayout));
    EXPECT_TRUE(checked(ui::MenuItem::gragd));
    EXPECT_TRUE(checked(ui::MenuItem::Russian));
    EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), EnterpriseType::Civil);
    form->controls()
        .menuItem(ui::MenuItem::kof05)
        ->trigger(); // the option still works for this run
    EXPECT_FALSE(checked(ui::MenuItem::kof05));
}

} // namespace
