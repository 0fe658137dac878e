/*
 * Types doubtful dates and coefficients and checks how the window points them out: a coloured
 * border, a tooltip, the text for screen readers and a line naming the row to check. A mark
 * informs without blocking, so the tests also check that results and focus go on as usual. The
 * marks have to follow the text however it changes, whether by typing, undo, redo or opening a
 * file. The language and the entry mode change how they are shown.
 */
#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/window/RowLineEdit.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

using model::Field;

namespace {

// Today is 19.12.2026 in these windows.
class EntryMarkWindowTest : public WindowFixture {
protected:
    ui::RowLineEdit* edit(Field f, int row) const { return form->controls().rowField(f, row); }
    bool marked(Field f, int row) const { return edit(f, row)->mark().has_value(); }
    // The cast is unchecked: it holds as long as this panel is created as a QLabel.
    QLabel* checkLine() const {
        return static_cast<QLabel*>(form->controls().panel(ui::Panel::EntryWarning));
    }
    // Selecting everything first makes the keys replace the old text instead of being added to it.
    void typeOver(Field f, int row, const QString& keys) {
        field(f, row)->setFocus(Qt::MouseFocusReason);
        field(f, row)->selectAll();
        QTest::keyClicks(field(f, row), keys);
    }
    // Whether the border shows on screen in the mark's colour.
    bool borderPainted(Field f, int row) const {
        // The field is rendered into an image and its leftmost column is searched from top to
        // bottom. One pixel in the mark's colour is enough.
        const QImage image = edit(f, row)->grab().toImage();
        const QColor colour = ui::markStyle(ui::MarkKind::Mistyped).colour();
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(0, y) == colour)
                return true;
        return false;
    }
};

TEST_F(EntryMarkWindowTest, AMistypedDateIsMarkedUntilItIsMendedAndNoFigureChanges) {
    typePeriod(0, "01.01.2000", "01.05.2003");
    // April has 30 days, so 31.04 is no date. Row 0 holds a valid period for comparison, and row
    // index 2 is shown to the user as row 3.
    typePeriod(2, "31.04.2003", "01.05.2003");
    EXPECT_TRUE(marked(Field::StartDate, 2));
    EXPECT_TRUE(borderPainted(Field::StartDate, 2));
    EXPECT_FALSE(borderPainted(Field::StartDate, 0));
    EXPECT_EQ(field(Field::StartDate, 2)->toolTip(),
              QString::fromUtf16(u"Такой даты нет в календаре: 31.04"));
    // A screen reader hears the mark first, then the row's results.
    EXPECT_EQ(field(Field::StartDate, 2)->accessibleDescription(),
              field(Field::StartDate, 2)->toolTip() +
                  QString::fromUtf16(u". Календарный 00-00-00, Льготный 00-00-00"));
    // The mark belongs to one field: the valid end date in the same row stays unmarked.
    EXPECT_FALSE(marked(Field::EndDate, 2));
    EXPECT_TRUE(checkLine()->isVisible());
    EXPECT_EQ(checkLine()->text(), QString::fromUtf16(u"Проверьте строку 3"));
    EXPECT_EQ(checkLine()->accessibleName(), checkLine()->text());
    // The calculation reads the text as it always has.
    EXPECT_EQ(field(Field::CalendarResult, 2)->text(), "00-00-00");
    // The focus has moved on to the next row although this one is marked.
    EXPECT_EQ(field(Field::StartDate, 3), QApplication::focusWidget()) << "nothing stops the clerk";

    // A second row below: the line keeps naming the first.
    typeOver(Field::Coefficient, 0, "7");
    EXPECT_EQ(field(Field::Coefficient, 0)->toolTip(), QString::fromUtf16(u"Коэффициент больше 5"));
    // Row 0 was marked after row 2 and is now the one named, so the topmost marked row counts, not
    // the order of entry. Once the coefficient is 1 again, the line goes back to row 3.
    EXPECT_EQ(checkLine()->text(), QString::fromUtf16(u"Проверьте строку 1"));
    typeOver(Field::Coefficient, 0, "1");
    EXPECT_FALSE(marked(Field::Coefficient, 0));
    EXPECT_EQ(checkLine()->text(), QString::fromUtf16(u"Проверьте строку 3"));

    typeOver(Field::StartDate, 2, "30.04.2003");
    EXPECT_FALSE(marked(Field::StartDate, 2));
    EXPECT_FALSE(borderPainted(Field::StartDate, 2));
    EXPECT_TRUE(field(Field::StartDate, 2)->toolTip().isEmpty());
    // The description may still carry the row's results, so the check is that the message is gone,
    // not that the text is empty.
    EXPECT_FALSE(field(Field::StartDate, 2)
                     ->accessibleDescription()
                     .contains(QString::fromUtf16(u"Такой даты")));
    EXPECT_FALSE(checkLine()->isVisible());
}

TEST_F(EntryMarkWindowTest, MarksSpeakTheLanguageAndHideInIntervalEntry) {
    // The end date is 13 days after the fixed today of 19.12.2026, and the start date is valid.
    typePeriod(4, "01.01.2000", "01.01.2027");
    ASSERT_TRUE(marked(Field::EndDate, 4));
    EXPECT_EQ(field(Field::EndDate, 4)->toolTip(),
              QString::fromUtf16(u"Дата окончания позже сегодняшней"));
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    // The message changes language at once, without the field being touched.
    EXPECT_EQ(field(Field::EndDate, 4)->toolTip(),
              QString::fromUtf16(u"Дата закінчення пізніше сьогоднішньої"));
    EXPECT_EQ(checkLine()->text(), QString::fromUtf16(u"Перевірте рядок 5"));

    // Interval entry hides the mark and the line; going back to period entry shows both again with
    // nothing retyped.
    form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    EXPECT_FALSE(marked(Field::EndDate, 4));
    EXPECT_FALSE(checkLine()->isVisible());
    form->controls().menuItem(ui::MenuItem::SelPeriod)->trigger();
    EXPECT_TRUE(marked(Field::EndDate, 4));
    EXPECT_TRUE(checkLine()->isVisible());
}

TEST_F(EntryMarkWindowTest, AnUndoBringsTheMarkBackWithItsText) {
    typePeriod(0, "01.01.1899", "01.01.1901");
    // Typing a period moves the focus on, so it is put back on row 0 to make that the row deleted.
    field(Field::StartDate, 0)->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(marked(Field::StartDate, 0));
    form->controls().menuItem(ui::MenuItem::DelStr)->trigger();
    // The mark has to be gone first, or finding it after the undo would prove nothing.
    ASSERT_FALSE(marked(Field::StartDate, 0));
    ASSERT_FALSE(checkLine()->isVisible());

    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.1899");
    EXPECT_TRUE(marked(Field::StartDate, 0));
    EXPECT_EQ(field(Field::StartDate, 0)->toolTip(), QString::fromUtf16(u"Год вне 1900–2027"));
    EXPECT_TRUE(checkLine()->isVisible());
    form->controls().menuItem(ui::MenuItem::Redo)->trigger();
    EXPECT_FALSE(marked(Field::StartDate, 0));
    EXPECT_FALSE(checkLine()->isVisible());
}

// A file's "1,5" stays as it is, read as 1, and says so.
TEST_F(EntryMarkWindowTest, AnOpenedCommaIsMarked) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    // Written to the sheet directly and not typed, so the comma gets into the saved file as it
    // stands.
    form->sheet().setText(Field::Coefficient, 0, u"1,5");
    QTemporaryDir dir;
    dialogs.paths = {dir.filePath("comma.pzm")};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+N"));
    // The cleared window shows no mark, so the one found after opening comes from the file's text.
    ASSERT_FALSE(marked(Field::Coefficient, 0));

    dialogs.paths = {dir.filePath("comma.pzm")};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(field(Field::Coefficient, 0)->text(), "1,5");
    // One year at coefficient 1 stays 01-00-00; read as 1.5 it would be 01-06-00.
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "01-00-00");
    EXPECT_EQ(field(Field::Coefficient, 0)->toolTip(),
              QString::fromUtf16(u"Запятая: коэффициент читается как 1"));
    EXPECT_EQ(checkLine()->text(), QString::fromUtf16(u"Проверьте строку 1"));
}

} // namespace
