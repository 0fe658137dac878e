/*
 * Types overlapping periods into the main window and checks the warning signs: coloured result
 * fields, dashes along their top edge, tool tips, accessible descriptions and a warning panel.
 * marked() and darkDashes() read the signs from the widgets themselves, one by palette and one by
 * pixels. The tests then edit, delete, undo or switch the entry mode and expect the signs to
 * follow the periods.
 */
#include "support/WindowFixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>

using model::Field;

namespace {

class OverlapWindowTest : public WindowFixture {
protected:
    // Both result fields stand out from the row's own date field.
    bool marked(int row) const {
        // The start date field is the yardstick, so no colour is fixed in the test. It would stop
        // working if marking a row also recoloured that field.
        const QColor plain = field(Field::StartDate, row)->palette().color(QPalette::Base);
        const bool calendar =
            field(Field::CalendarResult, row)->palette().color(QPalette::Base) != plain;
        const bool preferential =
            field(Field::PreferentialResult, row)->palette().color(QPalette::Base) != plain;
        // A row with only one of its two fields marked is a failure in itself, so returning either
        // value is enough.
        EXPECT_EQ(calendar, preferential) << "row " << row;
        return calendar;
    }
    // Seen without colour: dark dashes along the top edge, counted on the
    // grey levels of the field as drawn.
    int darkDashes(int row) const {
        const QImage image = field(Field::CalendarResult, row)
                                 ->grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_Grayscale8);
        int dashes = 0;
        bool inDash = false;
        for (int x = 0; x < image.width(); ++x) {
            // Reads the second pixel row from the top. After the conversion to grey, a level below
            // 100 counts as dark.
            const bool dark = qGray(image.pixel(x, 1)) < 100;
            // Adds one only where a dark run begins: dark, dark, light, dark gives 2.
            dashes += dark && !inDash;
            inDash = dark;
        }
        return dashes;
    }
    QWidget* warning() const { return form->controls().panel(ui::Panel::OverlapWarning); }
};

TEST_F(OverlapWindowTest, BothRowsAreMarkedUntilTheOverlapIsEditedAway) {
    // Row 1 starts on the very day row 0 ends, which is contact and not overlap. Row 2 lies wholly
    // inside row 0.
    typePeriod(0, "01.01.2000", "01.01.2003");
    typePeriod(1, "01.01.2003", "01.01.2004");
    typePeriod(2, "01.06.2002", "01.12.2002");
    field(Field::StartDate, 3)->setFocus(Qt::MouseFocusReason);

    EXPECT_FALSE(marked(1)) << "it only touches row 0";
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(marked(2));
    // Tool tips count rows from 1, so row 0 points to 3 and row 2 points back to 1.
    EXPECT_EQ(field(Field::PreferentialResult, 0)->toolTip(), "Период пересекается со строкой 3");
    EXPECT_EQ(field(Field::CalendarResult, 2)->accessibleDescription(),
              "Период пересекается со строкой 1");
    EXPECT_TRUE(warning()->isVisible());
    // The overlap is only pointed out; row 0 still counts its full three years.
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "03-00-00");
    EXPECT_GE(darkDashes(0), 3);
    EXPECT_EQ(darkDashes(1), 0);

    // Row 2 moved into row 1's period: row 0 is clean.
    field(Field::StartDate, 2)->setFocus(Qt::MouseFocusReason);
    field(Field::StartDate, 2)->selectAll();
    QTest::keyClicks(field(Field::StartDate, 2), "01.06.2003");
    field(Field::EndDate, 2)->selectAll();
    QTest::keyClicks(field(Field::EndDate, 2), "01.12.2003");
    EXPECT_FALSE(marked(0));
    // Once the overlap is gone the field gets its ordinary tool tip back, and the description is
    // emptied.
    EXPECT_EQ(field(Field::CalendarResult, 0)->toolTip(), "Календарный");
    EXPECT_TRUE(field(Field::CalendarResult, 0)->accessibleDescription().isEmpty());
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(marked(2));

    field(Field::EndDate, 2)->setFocus(Qt::MouseFocusReason);
    // Without an end date row 2 has no period left to overlap with, so row 1 loses its mark as
    // well.
    field(Field::EndDate, 2)->clear();
    field(Field::StartDate, 4)->setFocus(Qt::MouseFocusReason);
    for (int row : {0, 1, 2})
        EXPECT_FALSE(marked(row)) << row;
    EXPECT_FALSE(warning()->isVisible());
}

TEST_F(OverlapWindowTest, MarksFollowTheLanguageAndHideInIntervalEntry) {
    typePeriod(0, "01.01.2000", "01.01.2003");
    typePeriod(1, "01.01.2002", "01.01.2004");
    field(Field::StartDate, 2)->setFocus(Qt::MouseFocusReason);
    // The marks are already up, so the language change has to reword them in place.
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(field(Field::PreferentialResult, 1)->toolTip(),
              QString::fromUtf16(u"Період перетинається з рядком 1"));
    EXPECT_EQ(qobject_cast<QLabel*>(warning())->text(),
              QString::fromUtf16(u"Є періоди, що перетинаються"));
    EXPECT_TRUE(warning()->isVisible());

    // Interval entry hides the marks and restores the plain tool tips. Going back to period entry
    // must bring the marks up again without any retyping.
    form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(warning()->isVisible());
    EXPECT_EQ(field(Field::PreferentialResult, 0)->toolTip(), QString::fromUtf16(u"Пільговий"));

    form->controls().menuItem(ui::MenuItem::SelPeriod)->trigger();
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(warning()->isVisible());
}

TEST_F(OverlapWindowTest, AnUndoAndARedoBringTheirMarksBack) {
    typePeriod(0, "01.01.2000", "01.01.2003");
    typePeriod(1, "01.01.2002", "01.01.2004");
    field(Field::StartDate, 1)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(marked(0));

    // With either row deleted a single period remains, and that has nothing to overlap.
    form->controls().menuItem(ui::MenuItem::DelStr)->trigger();
    EXPECT_FALSE(marked(0));
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(marked(1));
    EXPECT_TRUE(warning()->isVisible());
    form->controls().menuItem(ui::MenuItem::Redo)->trigger();
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(warning()->isVisible());

    // Restores the deleted row first, so there is an overlap to hide. The Undo after the switch
    // must then take back the switch itself and show the marks again.
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    ASSERT_FALSE(marked(0));
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(warning()->isVisible());
}

} // namespace
