#include "support/StartUpFixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

using model::EnterpriseType;
using model::Field;

namespace {

class OptionsWindowTest : public StartUpFixture {
protected:
    QString text(const char* control) const {
        return static_cast<QLabel*>(form->controls().control(control))->text();
    }
};

TEST_F(OptionsWindowTest, FirstStartWritesTheKeysAndLeavesBothOptionsOff) {
    start();
    EXPECT_TRUE(checked("gragd"));
    EXPECT_FALSE(checked("Sila"));
    EXPECT_FALSE(checked("kof05"));
    EXPECT_FALSE(checked("dayout"));
    EXPECT_TRUE(checked("Russian"));
    EXPECT_EQ(form->optionMarks().enterpriseType(), EnterpriseType::Civil);
    EXPECT_EQ(stored("TipPredpr"), "1");
    EXPECT_EQ(stored("dayout"), "0");
    EXPECT_EQ(stored("kof05"), "0");
    EXPECT_EQ(stored("Lang"), "0");
    // The language step comes last and sets its own standard texts.
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(text("label6"), "Итого выслуга лет -");
}

TEST_F(OptionsWindowTest, OnOffOptionsAreRestoredFromTheirKeys) {
    struct Case {
        const char* dayout; // nullptr: absent
        const char* kof05;
        bool dayoutOn;
        bool kof05On;
        const char* dayoutWritten;
        const char* kof05Written;
    };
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
        settings.values.clear();
        if (c.dayout)
            settings.values.insert("dayout", c.dayout);
        settings.values.insert("kof05", c.kof05);
        start();
        EXPECT_EQ(checked("dayout"), c.dayoutOn);
        EXPECT_EQ(checked("kof05"), c.kof05On);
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
        EXPECT_EQ(form->optionMarks().enterpriseType(), c.type);
        EXPECT_EQ(checked("Sila"), c.type == EnterpriseType::Force);
        EXPECT_EQ(checked("gragd"), c.type == EnterpriseType::Civil);
        EXPECT_EQ(stored("TipPredpr"), c.written);
    }
}

TEST_F(OptionsWindowTest, TogglesWriteTheirKeysAtOnce) {
    settings.values.insert("kof05", "1");
    start();
    form->controls().menuItem("kof05")->trigger();
    EXPECT_FALSE(checked("kof05"));
    EXPECT_EQ(stored("kof05"), "0");
    form->controls().menuItem("kof05")->trigger();
    EXPECT_TRUE(checked("kof05"));
    EXPECT_EQ(stored("kof05"), "1");

    form->controls().menuItem("dayout")->trigger();
    EXPECT_TRUE(checked("dayout"));
    EXPECT_EQ(stored("dayout"), "1");
}

TEST_F(OptionsWindowTest, EnterpriseTypeHandlersSetMarksKeyAndRussianTexts) {
    settings.values.insert("lang", "1");
    start();
    form->controls().menuItem("Sila")->trigger();
    EXPECT_TRUE(checked("Sila"));
    EXPECT_FALSE(checked("gragd"));
    EXPECT_EQ(form->optionMarks().enterpriseType(), EnterpriseType::Force);
    EXPECT_EQ(stored("TipPredpr"), "0");
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(text("label6"), "Итого выслуга лет -");
    EXPECT_EQ(text("Label9(0)"), "календарная");
    EXPECT_EQ(text("Label9(1)"), "льготная");

    form->controls().menuItem("gragd")->trigger();
    EXPECT_TRUE(checked("gragd"));
    EXPECT_FALSE(checked("Sila"));
    EXPECT_EQ(form->optionMarks().enterpriseType(), EnterpriseType::Civil);
    EXPECT_EQ(stored("TipPredpr"), "1");
    EXPECT_EQ(caption(), "Расчет стажа работы");
    EXPECT_EQ(text("label6"), "Итого стаж работы -");
    EXPECT_EQ(text("Label9(0)"), "календарный");
    EXPECT_EQ(text("Label9(1)"), "льготный");
    EXPECT_TRUE(checked("Ukraine")); // the language stays
}

TEST_F(OptionsWindowTest, ChangingAnOptionWaitsForRaschet) {
    start();
    typePeriod(0, "01.01.2000", "01.01.2002");
    field(Field::Coefficient, 0)->setFocus(Qt::MouseFocusReason);
    field(Field::Coefficient, 0)->selectAll();
    QTest::keyClicks(field(Field::Coefficient, 0), "0.5");
    ASSERT_EQ(field(Field::CalendarResult, 0)->text(), "02-00-00");
    ASSERT_EQ(field(Field::PreferentialResult, 0)->text(), "01-00-00");

    form->controls().menuItem("Sila")->trigger();
    form->controls().menuItem("dayout")->trigger();
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "02-00-00");
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "01-00-00");

    // Force structures count the study period halved in the calendar reckoning too.
    form->controls().menuItem("Raschet")->trigger();
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
    EXPECT_EQ(form->controls().textBox(Field::CalendarTotal)->toPlainText(),
              "01 лет           00 месяцев  00 дней");
}

TEST_F(OptionsWindowTest, AnUnreadTypeIsNotWrittenOverWithTheDefault) {
    settings.values["tippredpr"] = "0";
    settings.failingKey = "tippredpr";
    start();
    EXPECT_TRUE(checked("gragd"));
    EXPECT_EQ(settings.values["tippredpr"], "0");
}

TEST_F(OptionsWindowTest, AFailingStoreSkipsTheRestoreSteps) {
    settings.failing = true;
    start();
    EXPECT_TRUE(checked("kof05")); // as composed
    EXPECT_FALSE(checked("dayout"));
    EXPECT_TRUE(checked("gragd"));
    EXPECT_TRUE(checked("Russian"));
    EXPECT_EQ(form->optionMarks().enterpriseType(), EnterpriseType::Civil);
    form->controls().menuItem("kof05")->trigger(); // the option still works for this run
    EXPECT_FALSE(checked("kof05"));
}

} // namespace
