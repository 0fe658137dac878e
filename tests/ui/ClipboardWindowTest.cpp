/*
 * Copies and pastes periods through the clipboard, using shortcuts and a field's context menu.
 * Copy tests split the clipboard text into lines and compare headings, rows and totals. Paste
 * tests fill the clipboard, give a field the focus and then read the fields together with what the
 * fake dialogs recorded. The focused field decides the starting row, so the focus must be set
 * before the keys are pressed.
 */
#include "support/WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

using model::Field;

namespace {

class ClipboardWindowTest : public WindowFixture {
protected:
    static void putOnClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // The keys go to whatever widget has the focus at that moment, so one must have it.
    void press(const char* keys) {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QString::fromLatin1(keys)));
    }
};

TEST_F(ClipboardWindowTest, CopyTablePutsPlainTextAndHtmlOnTheClipboard) {
    // The six months from 1 January to 1 July come out as 00-06-00 in both result columns. The
    // copied lines are headings, this row and the totals, as the empty row 1 is left out. The row
    // ends in a tab because its note is empty.
    typePeriod(0, "01.01.2000", "01.07.2000");
    type(Field::StartDate, 1, "");
    press("Ctrl+Shift+C");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QStringList lines = data->text().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], "1\t01.01.2000\t01.07.2000\t1\t00-06-00\t00-06-00\t");
    EXPECT_TRUE(lines[2].startsWith(u"Итого\t")) << lines[2].toStdString();
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains("<td>00-06-00</td>"));
}

// The headings are the window's captions of the interface language.
TEST_F(ClipboardWindowTest, CopiedHeadingsAndTotalsFollowTheLanguage) {
    const auto copiedLines = [this] {
        press("Ctrl+Shift+C");
        return QGuiApplication::clipboard()->text().split(u'\n');
    };
    // Nothing has been entered, so the totals follow the headings directly, at index 1.
    QStringList lines = copiedLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(),
              "№\tНачало периода\tКонец периода\tКоэфф.\tКалендарный\tЛьготный\tПримечание");
    EXPECT_TRUE(lines[1].startsWith(u"Итого\t")) << lines[1].toStdString();

    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    lines = copiedLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(),
              "№\tПочаток перiоду\tКiнець перiоду\tКоеф.\tКалендарний\tПільговий\tПримiтка");
    EXPECT_TRUE(lines[1].startsWith(u"Всього\t")) << lines[1].toStdString();
}

// Ctrl+V of a block into a date field pastes the periods from that row on;
// one undo takes all of them back, and a date alone is pasted as ever.
TEST_F(ClipboardWindowTest, ABlockPastedIntoADateFieldIsOneCommand) {
    typePeriod(0, "01.01.1990", "01.01.1991");
    field(Field::StartDate, 1)->setFocus(Qt::MouseFocusReason);
    // The block mixes notations: quoted cells with slashes, ISO dates, a decimal comma, CRLF line
    // ends and a blank line at the end. They come out as 01.09.2005, 15.06.2015 and 1.5, in rows 1
    // and 2.
    putOnClipboard("\"01/09/2005\"\t\"31/08/2010\"\r\n2010-09-01\t2015-06-15\t1,5\r\n\r\n");
    press("Ctrl+V");
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "01.09.2005");
    EXPECT_EQ(field(Field::CalendarResult, 1)->text(), "05-00-00");
    EXPECT_EQ(field(Field::Coefficient, 2)->text(), "1.5");
    EXPECT_EQ(field(Field::EndDate, 2)->text(), "15.06.2015");
    // Rows 1 and 2 were empty, so this paste neither asks about replacing nor reports a count.
    EXPECT_EQ(dialogs.replaceAsked, 0);
    EXPECT_TRUE(dialogs.pasteCounts.empty());

    // A single undo empties both pasted rows, while row 0, typed earlier, keeps its text.
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "");
    EXPECT_EQ(field(Field::StartDate, 2)->text(), "");
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.1990");

    field(Field::StartDate, 5)->setFocus(Qt::MouseFocusReason);
    // A lone date with a line end is no block: the date lands in the field without the line end.
    putOnClipboard("01.09.2005\n");
    press("Ctrl+V");
    EXPECT_EQ(field(Field::StartDate, 5)->text(), "01.09.2005");
    EXPECT_TRUE(dialogs.pasteCounts.empty());
}

// The field's own context menu pastes a block as the keys do.
TEST_F(ClipboardWindowTest, TheContextMenusPasteTakesABlockToo) {
    QLineEdit* start = field(Field::StartDate, 3);
    start->setFocus(Qt::MouseFocusReason);
    putOnClipboard("01.01.2000\t01.02.2000\n01.03.2000\t01.04.2000\n");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                start->mapToGlobal(QPoint(5, 5)));
    // The event is sent directly and the menu is then looked up as the active popup, which works
    // because the menu opens without waiting for a choice.
    QApplication::sendEvent(start, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // Mnemonic ampersands are removed and only the start of the text is compared, so anything
    // after the word does not matter.
    const auto paste = std::find_if(items.begin(), items.end(), [](QAction* item) {
        return item->text().remove(u'&').startsWith(QString::fromUtf16(u"Вставить"));
    });
    ASSERT_NE(paste, items.end());
    (*paste)->trigger();
    // Triggering an action from code does not close its menu, so the popup is closed by hand.
    menu->close();
    EXPECT_EQ(field(Field::StartDate, 3)->text(), "01.01.2000");
    EXPECT_EQ(field(Field::EndDate, 4)->text(), "01.04.2000");
}

// From the menu the paste starts at the current row and asks before it
// replaces; the count is told when lines were left out.
TEST_F(ClipboardWindowTest, PastePeriodsAsksAndTells) {
    typePeriod(0, "01.01.1990", "01.01.1991");
    field(Field::Coefficient, 0)->setFocus(Qt::MouseFocusReason);
    putOnClipboard("Начало;Конец\n01.01.2000;01.02.2000\n01.03.2000;01.04.2000\n");
    // Row 0 is occupied and the answer is No, so it keeps its period and the two pasted ones go to
    // rows 1 and 2. The heading line is not a period, which fits the reported 2 and 1.
    dialogs.replaceAnswers = {worksheet::PeriodPaste::Replace::No};
    press("Ctrl+Shift+V");
    EXPECT_EQ(dialogs.replaceAsked, 1);
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.1990");
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "01.01.2000");
    EXPECT_EQ(field(Field::StartDate, 2)->text(), "01.03.2000");
    EXPECT_EQ(dialogs.pasteCounts, (std::vector<worksheet::PeriodPaste::Count>{{2, 1, 0}}));
}

TEST_F(ClipboardWindowTest, PastePeriodsIsPeriodEntrys) {
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    EXPECT_FALSE(form->controls().menuItem(ui::MenuItem::PastePeriods)->isEnabled());
    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::PastePeriods)->isEnabled());
}

} // namespace
