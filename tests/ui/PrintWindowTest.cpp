#include "support/PdfText.h"
#include "support/PrivateCupsServer.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

using model::Field;

namespace {

// The box around everything printed on the first page, in pixels of a coarse
// raster; empty for a blank page.
QRect inkBox(const QString& pdf) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    popplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                   QStringLiteral("-singlefile"), pdf, stem});
    const QImage page(stem + QStringLiteral(".png"));
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct PrintCase {
    std::variant<ui::MenuItem, ui::Panel> start; // the menu item or the button
    bool interval;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    std::visit([os](auto start) { *os << start; }, c.start);
}

// The window's print command on the default queue of a cupsd of the test's
// own, the cups-pdf queue "PDF".
class PrivateQueueTest : public WindowFixture {
protected:
    void SetUp() override {
        QString whyNot;
        cups = PrivateCupsServer::start(whyNot);
        if (!cups)
            GTEST_SKIP() << "no private print server: " << whyNot.toStdString();
        ASSERT_TRUE(cups->addPdfQueue(QStringLiteral("PDF")));
        WindowFixture::SetUp();
    }

    void printFromMenu() { form->controls().menuItem(ui::MenuItem::StartPrint)->trigger(); }

    // The PDF the queue wrote, once no job is left in the queue; empty when
    // the job ended without one.
    QString awaitPrinted() const {
        const QDeadlineTimer deadline(30000);
        while (cups->hasActiveJobs() && !deadline.hasExpired())
            QTest::qWait(100);
        const QDir folder(cups->pdfFolder());
        const QStringList pdfs = folder.entryList({QStringLiteral("*.pdf")});
        return pdfs.size() == 1 ? folder.filePath(pdfs.constFirst()) : QString();
    }

    // The titles of the jobs the server has finished.
    QStringList completedJobTitles() const {
        QStringList titles;
        for (const PrivateCupsServer::Job& job : cups->jobs(PrivateCupsServer::Jobs::Completed))
            titles << job.title;
        return titles;
    }

    std::unique_ptr<PrivateCupsServer> cups;
};

// A queue that refuses the job or is stopped is told at once, and nothing
// waits in it.
struct RefusingQueue {
    const char* command;
    const char* message;
};

void PrintTo(const RefusingQueue& c, std::ostream* os) {
    *os << c.command;
}

class RefusingQueueTest : public PrivateQueueTest,
                          public ::testing::WithParamInterface<RefusingQueue> {};

TEST_P(RefusingQueueTest, IsReportedWithTheReasonAndLeavesNoJob) {
    ASSERT_TRUE(cups->administer(QString::fromLatin1(GetParam().command), {QStringLiteral("PDF")}));
    printFromMenu();
    EXPECT_EQ(dialogs.printFailures, 1);
    EXPECT_EQ(dialogs.printFailure.toStdString(), GetParam().message);
    EXPECT_FALSE(dialogs.waitCursorAtFailure);
    EXPECT_FALSE(cups->hasJobs());
}

INSTANTIATE_TEST_SUITE_P(
    RejectedOrStopped, RefusingQueueTest,
    ::testing::Values(RefusingQueue{"cupsreject",
                                    "Печать не возможна: принтер не принимает задания"},
                      RefusingQueue{"cupsdisable", "Печать не возможна: принтер остановлен"}),
    [](const ::testing::TestParamInfo<RefusingQueue>& info) {
        return std::string(info.param.command);
    });

// Prints from the window and reads back the PDF the queue writes. The
// PostScript step in cups loses the text layer of the fonts, so the page is
// checked by its ink; the texts are checked on the PDFs rendered directly.
class PrintWindowTest : public PrivateQueueTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintWindowTest, PrintsTheLayoutOfTheModeOnTheDefaultPrinter) {
    const PrintCase& c = GetParam();
    if (c.interval)
        form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
    const QString name = QStringLiteral("Принтеров Петр");
    form->sheet().setText(Field::EmployeeName, name.toStdU16String());
    form->sheet().setText(Field::StartDate, 0, u"01.02.2003");
    form->sheet().setText(Field::EndDate, 0, u"04.05.2006");
    form->sheet().setText(Field::PreferentialResult, 0, u"03-03-03");

    if (const auto* item = std::get_if<ui::MenuItem>(&c.start))
        form->controls().menuItem(*item)->trigger();
    else
        static_cast<QPushButton*>(form->controls().panel(std::get<ui::Panel>(c.start)))->click();

    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogs.printFailures, 0);
    EXPECT_EQ(dialogs.pdfOffers, 0);
    const QString pdf = awaitPrinted();
    ASSERT_FALSE(pdf.isEmpty()) << cups->errorLog().toStdString();
    // The job carries the employee's name, so the clerk finds it in the queue.
    EXPECT_EQ(completedJobTitles(), QStringList{name}) << cups->errorLog().toStdString();
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    const QRect ink = inkBox(pdf);
    ASSERT_FALSE(ink.isEmpty()) << "a blank page";
    // cups-pdf turns a landscape page upright: the long rules of the period
    // table then run down the page; the interval list stays a short block.
    if (c.interval)
        EXPECT_GT(ink.width(), ink.height());
    else
        EXPECT_GT(ink.height(), 3 * ink.width());
}

INSTANTIATE_TEST_SUITE_P(BothStarts, PrintWindowTest,
                         ::testing::Values(PrintCase{ui::MenuItem::StartPrint, false},
                                           PrintCase{ui::Panel::PrintButton, true}),
                         [](const ::testing::TestParamInfo<PrintCase>& info) {
                             return std::visit(
                                 [](auto start) { return testing::PrintToString(start); },
                                 info.param.start);
                         });

} // namespace
