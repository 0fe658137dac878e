/*
 * Drives the print command from the window with a printer lookup that finds nothing, so a run ends
 * in the offer of a PDF. The scripted dialogs get their answer beforehand in pdfPath and count
 * what was offered and reported. Each test reads those counters, the files on disk and the
 * application's override cursor once the run is over. The wait cursor is also tested alone,
 * against an exception.
 */
#include "ui/print/PrintCommand.h"

#include "support/FileSizeLimit.h"
#include "support/PdfText.h"
#include "support/WindowFixture.h"
#include "ui/window/WaitCursor.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

using model::Field;
using model::InputMode;
using model::UiLanguage;

namespace {

// The print command on a system without a printer, in the real window.
class NoPrinterTest : public WindowFixture {
protected:
    // A default-constructed QPrinterInfo is null, which tells the command that there is no
    // printer.
    void print() {
        ui::PrintCommand(form.get(), dialogs, [] {
            return QPrinterInfo();
        }).run(form->sheet(), InputMode::Period, UiLanguage::Russian);
    }
    QTemporaryDir dir;
};

TEST_F(NoPrinterTest, OffersAPdfAndWritesTheReportThere) {
    form->sheet().setText(Field::EmployeeName, u"Сидоров Сидор");
    dialogs.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    print();
    EXPECT_EQ(dialogs.pdfOffers, 1);
    EXPECT_EQ(dialogs.printFailures, 0);
    const QString text = pdfLayoutText(*dialogs.pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Сидоров Сидор"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Итого выслуга лет")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// pdfPath stays unset here, which the scripted dialogs take as a refusal of the offer.
TEST_F(NoPrinterTest, DecliningThePdfPrintsNothingAndReportsNothing) {
    print();
    EXPECT_EQ(dialogs.pdfOffers, 1);
    EXPECT_EQ(dialogs.printFailures, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(NoPrinterTest, AnUnwritablePdfIsReportedAfterTheWaitPointerIsGone) {
    dialogs.pdfPath = dir.filePath(QStringLiteral("no such folder/report.pdf"));
    print();
    EXPECT_EQ(dialogs.printFailures, 1);
    EXPECT_EQ(dialogs.printFailure.toStdString(), "Печать не возможна: папка не найдена");
    // The dialogs note the pointer at the moment of the message; the check after it sees only the
    // final state.
    EXPECT_FALSE(dialogs.waitCursorAtFailure);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFile::exists(*dialogs.pdfPath));
}

// A full disk stops the PDF halfway: nothing but the message remains.
TEST_F(NoPrinterTest, APdfThatCannotBeWrittenWholeIsReportedAndLeavesNoFile) {
    form->sheet().setText(Field::EmployeeName, u"Сидоров Сидор");
    dialogs.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    {
        // The limit lives only in this block, so it covers the print run and not the checks below.
        FileSizeLimit limit(2000);
        ASSERT_TRUE(limit.set());
        print();
    }
    EXPECT_EQ(dialogs.printFailures, 1);
    EXPECT_EQ(dialogs.printFailure.toStdString(),
              "Печать не возможна: система не разрешает файлы такого размера");
    // Listing the folder, not just looking for report.pdf, also catches a partial file left under
    // another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

TEST(WaitCursorTest, ShowsTheWaitPointerUntilTheWorkEndsEvenByAnException) {
    try {
        ui::WaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Unwinding destroys wait before the handler is entered, so the pointer must be back by
        // the last check.
        throw std::runtime_error("job failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
