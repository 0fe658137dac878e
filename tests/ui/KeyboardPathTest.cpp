/*
 * Drives the worksheet window with simulated keys and clicks, and checks where the focus lands,
 * what gets typed and which notes open. A test puts the focus on a starting control and then
 * mostly sends keys to whatever holds the focus at that moment, so each step depends on where the
 * one before it ended. Positions are compared as object names joined by spaces, which lets one
 * string comparison cover a whole walk.
 */
#include "support/TypeCharacters.h"
#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/window/NoteMarker.h"

#include <QAbstractButton>
#include <QAction>
#include <QPlainTextEdit>

using model::Field;

namespace {

class KeyboardPathTest : public WindowFixture {
protected:
    // With no focused widget the name is empty, so a lost focus shows as a gap in the joined
    // names.
    QString focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // The controls that Tab (or Shift+Tab) visits, starting from the focus.
    std::string walk(int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The list begins with the current control, so n steps give n + 1 names: walk(2) can yield
        // "Text4(0) Text4(1) Text4(2)".
        QStringList visited{focused()};
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            visited << focused();
        }
        return visited.join(' ').toStdString();
    }
    static std::string names(const QStringList& list) { return list.join(' ').toStdString(); }
    // Four stops per row, in the order Text1(0) Text2(0) Text3(0) Label5(0) Text1(1). The result
    // columns are left out because Tab passes them by in this mode.
    static QStringList rowByRow() {
        QStringList order;
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            for (const char* column : {"Text1", "Text2", "Text3", "Label5"})
                order << QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(row);
        return order;
    }
};

// Leaving the first row calculates it, which shows the totals: they follow the name.
TEST_F(KeyboardPathTest, TabWalksRowByRowThenTheNameTotalsAndButtonsAndShiftTabBack) {
    QStringList expected = rowByRow();
    expected +=
        {"Text6", "Text7", "Text8", "Command1", "Command2", "Command3", "Command4", "Text1(0)"};
    field(Field::StartDate, 0)->setFocus(Qt::TabFocusReason);
    // One step fewer than there are names, since walk() counts the start. The closing "Text1(0)"
    // checks that Tab wraps from the last button to the first row.
    EXPECT_EQ(walk(static_cast<int>(expected.size()) - 1), names(expected));

    // The forward walk ended on Text1(0), which is also the first reversed name, so the way back
    // needs no new setFocus.
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(walk(static_cast<int>(expected.size()) - 1, Qt::ShiftModifier), names(expected));
}

TEST_F(KeyboardPathTest, InIntervalEntryTabGoesFromIntervalToInterval) {
    form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    field(Field::PreferentialResult, 0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(2), "Text4(0) Text4(1) Text4(2)");
    form->controls().menuItem(ui::MenuItem::SelPeriod)->trigger();
    field(Field::Coefficient, 0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(1), "Text3(0) Label5(0)");
}

TEST_F(KeyboardPathTest, TabLeavesTheNameAndCtrlTabTypesATab) {
    form->controls().textBox(Field::EmployeeName)->setFocus(Qt::MouseFocusReason);
    typeCharacters(QApplication::focusWidget(), "Иванов");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    typeCharacters(QApplication::focusWidget(), "Иван");
    EXPECT_EQ(utf8(form->sheet().employeeName()), "Иванов\tИван");
    // Each walk goes on from where the last one stopped: forward to Text7, then back over Text6 to
    // the marker of the last row.
    EXPECT_EQ(walk(1), "Text6 Text7");
    EXPECT_EQ(walk(2, Qt::ShiftModifier), "Text7 Text6 Label5(29)");
    // The same text as before the walks shows that plain Tab and Shift+Tab typed nothing into the
    // name.
    EXPECT_EQ(utf8(form->sheet().employeeName()), "Иванов\tИван");
}

TEST_F(KeyboardPathTest, SpaceOrEnterOnAMarkerOpensItsNote) {
    field(Field::Coefficient, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focused(), "Label5(2)");
    EXPECT_EQ(form->controls().noteMarker(2)->accessibleName(), "Примечание, строка 3, нет текста");

    dialogs.nextNote = u"Завод";
    QTest::keyClick(form->controls().noteMarker(2), Qt::Key_Space);
    EXPECT_EQ(dialogs.noteRow, 2);
    EXPECT_EQ(utf8(form->sheet().row(2).note), "Завод");
    EXPECT_TRUE(form->controls().noteMarker(2)->showsNote());
    EXPECT_EQ(form->controls().noteMarker(2)->accessibleName(), "Примечание, строка 3, есть текст");
    EXPECT_EQ(focused(), "Label5(2)");

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Reset before each key; otherwise the 2 left by the previous opening would satisfy the
        // check.
        dialogs.noteRow = -1;
        QTest::keyClick(form->controls().noteMarker(2), key);
        EXPECT_EQ(dialogs.noteRow, 2) << key;
        EXPECT_EQ(utf8(dialogs.noteShown), "Завод");
    }
    // Cancelled twice: the note stays.
    EXPECT_EQ(utf8(form->sheet().row(2).note), "Завод");

    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    // Rows count from 0 in the code and from 1 when spoken, so marker 2 says row 3.
    EXPECT_EQ(form->controls().noteMarker(2)->accessibleName(),
              QString::fromUtf16(u"Прим\u0456тка, рядок 3, є текст"));
    EXPECT_EQ(form->controls().noteMarker(3)->accessibleName(),
              QString::fromUtf16(u"Прим\u0456тка, рядок 4, немає тексту"));
}

TEST_F(KeyboardPathTest, AClickOnAMarkerLeavesTheFocusInTheRows) {
    // An incomplete date keeps the focus in its field, whereas a full one would move it on and
    // spoil the check below.
    type(Field::EndDate, 4, "01.0");
    QTest::mouseClick(form->controls().noteMarker(7), Qt::LeftButton);
    EXPECT_EQ(dialogs.noteRow, 7);
    EXPECT_EQ(focused(), "Text2(4)");
}

TEST_F(KeyboardPathTest, TheDateButtonSaysWhatItDoes) {
    QWidget* button = form->controls().panel(ui::Panel::DateButton);
    EXPECT_EQ(button->toolTip(), "Вставить текущую дату");
    EXPECT_EQ(button->accessibleDescription(),
              "Записывает сегодняшнюю дату в поле даты, где стоял курсор, и пересчитывает "
              "все строки");
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(button->toolTip(), "Вставити поточну дату");
    EXPECT_FALSE(button->accessibleDescription().isEmpty());
    EXPECT_EQ(static_cast<QAbstractButton*>(button)->text(), "19.12.2026");
}

} // namespace
