/*
 * Paints reports into real PDF files and checks what can be read back from them: page size and
 * count, the laid-out text and the boxes of the words. Each test fills the fixture's worksheet,
 * calls render, and hands the returned path to the PDF helpers. This covers what a step list
 * cannot show, such as overlapping texts, cut rules and page breaks. The tests need a running
 * QGuiApplication, so the file brings its own main.
 */
#include "model/Worksheet.h"
#include "print/Report.h"
#include "print/ReportPainter.h"
#include "support/PdfText.h"
#include "support/Utf8.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using model::Field;
using model::InputMode;
using model::UiLanguage;

namespace {

// Renders the worksheet's report into a PDF the way a printer would receive it.
class ReportPdfTest : public ::testing::Test {
protected:
    // Each call writes to the same path, so the PDF has to be read before the next render replaces
    // it. The writer is gone by the time the caller gets the path. A failed paint is recorded
    // here, but the path is returned all the same.
    QString render(InputMode mode, UiLanguage language) {
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QPdfWriter writer(path);
        EXPECT_TRUE(print::paintReport(print::buildReport(sheet, mode, language), writer));
        return path;
    }

    // Fields that exist once per sheet, such as the name and the totals, are set with row 0.
    void set(Field field, int row, const char16_t* text) { sheet.setText(field, row, text); }

    // GoogleTest makes a new fixture for each test, so each starts with a fresh sheet and
    // directory. The directory and the PDF in it are removed with the fixture.
    QTemporaryDir dir;
    model::Worksheet sheet;
};

// The lines with their runs of blanks shortened to one, as column gaps vary.
QStringList lines(const QString& text) {
    QStringList result = text.split(u'\n');
    // The blanks at both ends go as well, so tests can compare whole lines and recognise a rule by
    // its first character.
    for (QString& line : result)
        line = line.simplified();
    return result;
}

// The line numbers of the texts, each searched from the line after the previous one.
std::vector<qsizetype> linesInOrder(const QStringList& page, const QStringList& texts) {
    // The result rises strictly, and two texts on the same printed line cannot both be found.
    // After a miss the list is shorter than the texts, so callers assert its size before they
    // index it.
    std::vector<qsizetype> found;
    qsizetype from = 0;
    for (const QString& text : texts) {
        qsizetype at = from;
        while (at < page.size() && !page[at].contains(text))
            ++at;
        if (at == page.size()) {
            ADD_FAILURE() << "not found in order: " << text.toStdString() << "\n"
                          << page.join(u'\n').toStdString();
            return found;
        }
        found.push_back(at);
        from = at + 1;
    }
    return found;
}

qsizetype longestHyphenRun(const QString& text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (QChar c : text) {
        // Any other character sets the run back to 0, so "--a---" gives 3 and not 5.
        run = c == u'-' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(ReportPdfTest, PeriodLayoutPrintsNameHeadingsRowsWithWrappedNoteAndTotals) {
    set(Field::EmployeeName, 0, u"Иванов Иван Иванович");
    set(Field::StartDate, 0, u"01.09.1990");
    set(Field::EndDate, 0, u"01.07.1995");
    set(Field::Coefficient, 0, u"0.5");
    set(Field::CalendarResult, 0, u"04-10-00");
    set(Field::PreferentialResult, 0, u"02-05-00");
    // 64 characters: the last nine go to the next line.
    set(Field::Note, 0, u"Завод имени Кирова, слесарь механосборочных работ 4 разряда, цех");
    set(Field::StartDate, 1, u"02.07.1995");
    set(Field::EndDate, 1, u"31.12.1999");
    set(Field::CalendarResult, 1, u"04-05-29");
    set(Field::Note, 1, u"Школа");
    set(Field::CalendarTotal, 0, u"09 лет 03 мес. 29 дн.");
    set(Field::PreferentialTotal, 0, u"02 лет 05 мес. 00 дн.");

    const QString pdf = render(InputMode::Period, UiLanguage::Russian);
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("842 x 595")))
        << "landscape A4";

    const QString text = pdfLayoutText(pdf);
    const QStringList page = lines(text);
    // The same five hyphens are listed three times and match three different rules, as each search
    // begins below the line found before.
    const std::vector<qsizetype> at = linesInOrder(
        page, {QStringLiteral("Иванов Иван Иванович"), QStringLiteral("-----"),
               QStringLiteral("Начало периода"), QStringLiteral("Календарная Льготная"),
               QStringLiteral("-----"), QStringLiteral("01.09.1990"), QStringLiteral("02.07.1995"),
               QStringLiteral("-----"), QStringLiteral("Итого выслуга лет"),
               QStringLiteral("Льготная - 02 лет")});
    ASSERT_EQ(at.size(), 10u);
    EXPECT_EQ(page[at[2]],
              QStringLiteral("Начало периода Конец периода Коэфф. Итог (лет, месяцев, дней) "
                             "Примечание:"));
    // The note is cut after 55 characters even inside a word: "4 раз" ends this line and the nine
    // characters "ряда, цех" make up the next, 55 + 9 = 64.
    EXPECT_EQ(page[at[5]],
              QStringLiteral("01.09.1990 01.07.1995 0.5 04-10-00 02-05-00 Завод имени Кирова, "
                             "слесарь механосборочных работ 4 раз"));
    EXPECT_EQ(page[at[5] + 1], QStringLiteral("ряда, цех")) << "the rest of the note alone";
    // The row has no coefficient. Its empty column disappears when the blanks are shortened, so
    // the calendar result follows the end date directly.
    EXPECT_EQ(page[at[6]], QStringLiteral("02.07.1995 31.12.1999 04-05-29 Школа"));
    // The caption and the calendar total are separate print steps. They share this line because
    // the caption's step does not end it, and the preferential total then comes right below.
    EXPECT_EQ(page[at[8]], QStringLiteral("Итого выслуга лет Календарная - 09 лет 03 мес. 29 дн."));
    EXPECT_EQ(at[9], at[8] + 1);
}

// Long values in every field, both layouts, both languages: no printed word
// runs into another. Words that share a line only touch at most.
TEST_F(ReportPdfTest, NoTwoPrintedTextsOverlap) {
    set(Field::EmployeeName, 0, u"Костянтиненко-Верхньодніпровська Олександра Володимирівна");
    for (int row = 0; row < 3; ++row) {
        set(Field::StartDate, row, u"01.01.2000");
        set(Field::EndDate, row, u"31.12.2029");
        set(Field::Coefficient, row, u"1.75");
        set(Field::CalendarResult, row, u"29-11-30");
        set(Field::PreferentialResult, row, u"999-11-29");
        set(Field::Note, row, u"ШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШ");
    }
    set(Field::CalendarTotal, 0, u"99 рокiв         11 мiсяцiв  29 днів");
    set(Field::PreferentialTotal, 0, u"999 рокiв         11 мiсяцiв  29 днів");
    for (InputMode mode : {InputMode::Period, InputMode::Interval}) {
        for (UiLanguage language : {UiLanguage::Russian, UiLanguage::Ukrainian}) {
            // The words are read inside the loop because the next combination of layout and
            // language overwrites the file.
            const std::vector<PdfWord> words = pdfWords(render(mode, language));
            ASSERT_GT(words.size(), 10u);
            for (std::size_t i = 0; i < words.size(); ++i) {
                // Starting at i + 1 compares each pair once and no word with itself.
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    const PdfWord& a = words[i];
                    const PdfWord& b = words[j];
                    const QRectF common = a.box.intersected(b.box);
                    // Boxes that merely touch have an intersection without width or height. The
                    // margin of 0.5 also lets a slight overlap pass, and words on different pages
                    // are not compared at all.
                    EXPECT_FALSE(a.page == b.page && common.width() > 0.5 && common.height() > 0.5)
                        << (mode == InputMode::Period ? "period" : "interval") << " "
                        << (language == UiLanguage::Russian ? "Russian" : "Ukrainian") << ": "
                        << a.text.toStdString() << " runs into " << b.text.toStdString();
                }
            }
        }
    }
}

TEST_F(ReportPdfTest, RulesAreCutAtTheRightEdgeNotCarriedOver) {
    const QString text = pdfLayoutText(render(InputMode::Period, UiLanguage::Russian));
    const qsizetype run = longestHyphenRun(text);
    // The period layout asks for rules of 235 hyphens. A longest run above 100 but below 235 shows
    // that the rule fills much of the line and is then cut.
    EXPECT_GT(run, 100);
    EXPECT_LT(run, 235);
    const QStringList page = lines(text);
    for (const QString& line : page) {
        // Hyphens also occur behind the labels of the totals, but those lines begin with a letter
        // and are passed over.
        if (line.startsWith(u'-')) {
            EXPECT_EQ(line.count(u'-'), line.size()) << "a rule line holds the rule alone";
        }
    }
}

TEST_F(ReportPdfTest, LongReportGoesOnOnTheNextPage) {
    // Three note lines for each row make the table too long for one page.
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        set(Field::StartDate, row, u"01.01.2000");
        set(Field::EndDate, row, u"01.01.2001");
        set(Field::Note, row, u"первая\r\nвторая\r\nтретья");
    }
    set(Field::PreferentialTotal, 0, u"итог в конце");
    const QString pdf = render(InputMode::Period, UiLanguage::Russian);
    EXPECT_GT(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), 1);
    const QString text = pdfLayoutText(pdf);
    // The last line of each note must turn up exactly once per row. A line lost or printed twice
    // at the page break would change the count.
    EXPECT_EQ(text.count(QStringLiteral("третья")), model::Worksheet::rowCount);
    EXPECT_TRUE(text.contains(QStringLiteral("итог в конце")));
}

TEST_F(ReportPdfTest, UkrainianIntervalLayoutMovesTheTotalBelowAWideCaption) {
    set(Field::EmployeeName, 0, u"Петренко Петро\r\nПетрович");
    set(Field::PreferentialResult, 2, u"03-00-00");
    set(Field::PreferentialResult, 5, u"01-02-03");
    set(Field::StartDate, 6, u"01.01.2000");
    set(Field::PreferentialTotal, 0, u"04 роки 02 міс. 03 дн.");

    const QString pdf = render(InputMode::Interval, UiLanguage::Ukrainian);
    EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("595 x 842")))
        << "portrait A4";
    const QStringList page = lines(pdfLayoutText(pdf));
    // The name holds a line break and is therefore looked for as two texts on two lines.
    const std::vector<qsizetype> at = linesInOrder(
        page, {QStringLiteral("Петренко Петро"), QStringLiteral("Петрович"),
               QStringLiteral("Интервал"), QStringLiteral("03-00-00"), QStringLiteral("01-02-03"),
               QStringLiteral("-----"), QString::fromStdU16String(u"Вислуга рокiв складає"),
               QStringLiteral("04 роки 02 міс. 03 дн.")});
    ASSERT_EQ(at.size(), 8u);
    EXPECT_EQ(at[1], at[0] + 1) << "the name's second line right below the first";
    EXPECT_EQ(at[4], at[3] + 1) << "one line per interval";
    // The caption has 21 characters and starts at column 5, so it reaches column 25, where the
    // total is placed. The total has to move down, and the caption stands alone on its line.
    EXPECT_EQ(page[at[6]], QString::fromStdU16String(u"Вислуга рокiв складає"));
    EXPECT_EQ(at[7], at[6] + 1) << "the total on the next line";
    // Row 6 has a start date but no preferential result, so it must not appear.
    EXPECT_FALSE(page.join(u'\n').contains(QStringLiteral("01.01.2000")));
}

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is constructed, so the variable
    // has to be set before that. With the offscreen plugin the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
