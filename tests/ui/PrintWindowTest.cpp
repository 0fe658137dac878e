#include "support/PdfText.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using model::Field;

namespace {

// Where cups-pdf writes its files: the Out setting, ${HOME} and ${USER} expanded.
QString cupsPdfFolder() {
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    QString folder = QDir::homePath() + QStringLiteral("/PDF");
    if (conf.open(QIODevice::ReadOnly)) {
        const QRegularExpression out(QStringLiteral("^\\s*Out\\s+(\\S.*)$"));
        for (const QString& line : QString::fromUtf8(conf.readAll()).split(u'\n')) {
            const QRegularExpressionMatch match = out.match(line);
            if (match.hasMatch())
                folder = match.captured(1).trimmed();
        }
    }
    folder.replace(QStringLiteral("${HOME}"), QDir::homePath());
    folder.replace(QStringLiteral("${USER}"), qEnvironmentVariable("USER", QStringLiteral("root")));
    return folder;
}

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
    const char* start; // the menu item or the button
    bool interval;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.start;
}

// Prints from the window through the system's default printer, the cups-pdf
// queue that scripts/test.sh sets up, and reads back the PDF it writes. The
// PostScript step in cups loses the text layer of the fonts, so the page is
// checked by its ink; the texts are checked on the PDFs rendered directly.
class PrintWindowTest : public WindowFixture, public ::testing::WithParamInterface<PrintCase> {
protected:
    // The finished PDF whose name holds the job's name; empty when none comes
    // within the time.
    static QString awaitPrinted(const QString& folder, const QString& jobName) {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            for (const QString& file : QDir(folder).entryList({QStringLiteral("*.pdf")})) {
                const QString path = QDir(folder).filePath(file);
                if (file.contains(jobName) && !pdfInfo(path, QStringLiteral("Pages")).isEmpty())
                    return path;
            }
            QTest::qWait(200);
        }
        return {};
    }
};

TEST_P(PrintWindowTest, PrintsTheLayoutOfTheModeOnTheDefaultPrinter) {
    if (QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "the system has no default printer; scripts/test.sh sets up cups-pdf";
    const PrintCase& c = GetParam();
    if (c.interval)
        form->menuItem("SelInterval")->trigger();
    // The job is named after the employee, and cups-pdf names the file after the job.
    const QString name =
        QStringLiteral("Printerov%1").arg(QDateTime::currentMSecsSinceEpoch()) + c.start;
    form->sheet().setText(Field::EmployeeName, name.toStdU16String());
    form->sheet().setText(Field::StartDate, 0, u"01.02.2003");
    form->sheet().setText(Field::EndDate, 0, u"04.05.2006");
    form->sheet().setText(Field::PreferentialResult, 0, u"03-03-03");

    if (QAction* item = form->menuItem(c.start))
        item->trigger();
    else
        static_cast<QPushButton*>(form->control(c.start))->click();

    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogs.printFailures, 0);
    EXPECT_EQ(dialogs.pdfOffers, 0);
    const QString folder = cupsPdfFolder();
    const QString pdf = awaitPrinted(folder, name);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF for the job in " << folder.toStdString();
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    const QRect ink = inkBox(pdf);
    QFile::remove(pdf);
    ASSERT_FALSE(ink.isEmpty()) << "a blank page";
    // cups-pdf turns a landscape page upright: the long rules of the period
    // table then run down the page; the interval list stays a short block.
    if (c.interval)
        EXPECT_GT(ink.width(), ink.height());
    else
        EXPECT_GT(ink.height(), 3 * ink.width());
}

INSTANTIATE_TEST_SUITE_P(BothStarts, PrintWindowTest,
                         ::testing::Values(PrintCase{"StartPrint", false},
                                           PrintCase{"Command4", true}),
                         [](const ::testing::TestParamInfo<PrintCase>& info) {
                             return std::string(info.param.start);
                         });

} // namespace
