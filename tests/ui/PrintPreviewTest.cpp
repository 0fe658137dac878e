/*
 * Follows a report from the preview to the PDF and compares it with the same report painted
 * directly by directPdf. Some tests open the real dialogs through inNextModal, which runs one
 * function inside the modal dialog while the other opens it and hands back its result. The others
 * run the print command against the scripted dialogs, whose answers are set first and whose
 * counters add up over the runs of one test. With no printer found, a confirmed preview leads to
 * the PDF offer, and the proposed file name comes from the employee's name.
 */
#include "print/Report.h"
#include "print/ReportPainter.h"
#include "support/NextModal.h"
#include "support/PdfText.h"
#include "support/WindowFixture.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/dialogs/ReportPreview.h"
#include "ui/print/PrintCommand.h"
#include "ui/print/ReportFileName.h"

#include <QDir>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>

using model::Field;
using model::InputMode;
using model::UiLanguage;

namespace {

// Line breaks and characters that file names cannot hold become spaces, a run of them becomes one
// space, and dots and spaces at the ends go: "..hidden. " gives "hidden.pdf". When nothing is
// left, as with " /\r\n. ", the default title in the interface language is used. The last pair
// before the empty names checks that a character outside the basic plane, two UTF-16 units long,
// comes through whole.
TEST(ReportFileNameTest, TheEmployeesNameAsAFileName) {
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"Иванов Иван Иванович", "Иванов Иван Иванович.pdf"},
        {u"Петров\r\nПетр", "Петров Петр.pdf"},
        {u"a/b\\c:d*e?f\"g<h>i|j", "a b c d e f g h i j.pdf"},
        {u"..hidden. ", "hidden.pdf"},
        {u"Ли 𝟙", "Ли 𝟙.pdf"},
        {u"", "Расчет стажа.pdf"},
        {u" /\r\n. ", "Расчет стажа.pdf"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(ui::reportFileName(name, UiLanguage::Russian), QString::fromUtf8(file))
            << QString::fromStdU16String(name).toStdString();
    EXPECT_EQ(ui::reportFileName(u"", UiLanguage::Ukrainian),
              QString::fromUtf16(u"Розрахунок стажу.pdf"));
    // The name is cut to 100 characters and the extension is added after the cut, so it is never
    // lost: 300 letters give 100 letters and ".pdf".
    const model::Text longName(300, u'ж');
    EXPECT_EQ(ui::reportFileName(longName, UiLanguage::Russian),
              QString(100, u'ж') + QStringLiteral(".pdf"));
}

class PrintPreviewTest : public WindowFixture {
protected:
    // Thirty rows with notes long enough to need more than one page.
    void fillPages() {
        sheet().setText(Field::EmployeeName, u"Сидоров Сидор");
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            sheet().setText(Field::StartDate, row, u"01.01.2000");
            sheet().setText(Field::EndDate, row, u"01.01.2001");
            sheet().setText(Field::Note, row, model::Text(200, u'н'));
        }
    }
    model::Worksheet& sheet() { return form->sheet(); }
    void print(ui::PrintCommand& command, InputMode mode = InputMode::Period) {
        command.run(sheet(), mode, UiLanguage::Russian);
    }
    // Commands made here find no printer, so a print confirmed in the preview goes on to the PDF
    // offer.
    ui::PrintCommand noPrinter() {
        return ui::PrintCommand(form.get(), dialogs, [] { return QPrinterInfo(); });
    }
    // The report painted straight into a PDF, as before there was a preview.
    QString directPdf(InputMode mode) {
        const QString path = dir.filePath(QStringLiteral("direct.pdf"));
        QPdfWriter writer(path);
        // This printer prints nothing. It only lends its page layout and resolution to the writer,
        // since other margins or another resolution could break the lines and pages elsewhere and
        // spoil the comparison with the command's PDF.
        QPrinter pdfPrinter(QPrinter::HighResolution);
        pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
        writer.setPageLayout(pdfPrinter.pageLayout());
        writer.setResolution(pdfPrinter.resolution());
        // A fatal assertion cannot be used in a function that returns a value, so a failure is
        // recorded and the path is returned all the same. The writer is destroyed on return, which
        // closes the file before the caller reads it.
        EXPECT_TRUE(
            print::paintReport(print::buildReport(sheet(), mode, UiLanguage::Russian), writer));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PrintPreviewTest, ThePreviewShowsThePagesThatArePrinted) {
    fillPages();
    for (InputMode mode : {InputMode::Period, InputMode::Interval}) {
        SCOPED_TRACE(mode == InputMode::Period ? "period layout" : "interval layout");
        const QString direct = directPdf(mode);
        const int directPages = pdfInfo(direct, QStringLiteral("Pages")).toInt();
        // At least two pages in the period layout, so that the later comparison of page counts
        // also covers a page break. The interval layout may fit on one page.
        ASSERT_GE(directPages, mode == InputMode::Period ? 2 : 1);

        ui::QtDialogs real;
        int previewPages = 0;
        QString orientation;
        const print::Report report = print::buildReport(sheet(), mode, UiLanguage::Russian);
        EXPECT_TRUE(inNextModal<ui::ReportPreview>(
            [&](ui::ReportPreview& preview) {
                // The preview has no pages until it has laid them out, which happens in the event
                // loop after the dialog is shown.
                EXPECT_TRUE(QTest::qWaitFor([&] { return preview.pages()->pageCount() > 0; }));
                previewPages = preview.pages()->pageCount();
                // What takes the focus tells a screen reader what the page holds.
                const QWidget* focused = preview.focusWidget();
                ASSERT_NE(focused, nullptr);
                EXPECT_EQ(focused->accessibleName(), QStringLiteral("Печать"));
                EXPECT_EQ(focused->accessibleDescription(), QStringLiteral("сводка"));
                orientation = preview.pages()->orientation() == QPageLayout::Landscape
                                  ? QStringLiteral("landscape")
                                  : QStringLiteral("portrait");
                // The click ends the dialog, so everything read from the preview is copied out
                // before it. The button is found by its Russian caption, which ties this to the
                // language passed to previewReport.
                for (QAbstractButton* b : preview.findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Печать"))
                        b->click();
            },
            [&] {
                return real.previewReport(form.get(), report, QStringLiteral("сводка"),
                                          QPrinterInfo(), UiLanguage::Russian);
            }));
        EXPECT_EQ(previewPages, directPages);
        EXPECT_EQ(orientation, mode == InputMode::Period ? "landscape" : "portrait");

        // Printed from the preview: the same text, page for page.
        dialogs.pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
        auto command = noPrinter();
        print(command, mode);
        // The counter is not reset between the modes: one preview after the period pass, two after
        // the interval pass.
        EXPECT_EQ(dialogs.previews, mode == InputMode::Period ? 1 : 2);
        EXPECT_EQ(pdfLayoutText(*dialogs.pdfPath), pdfLayoutText(direct));
    }
}

// The name, the periods the report lists and the totals it prints.
TEST_F(PrintPreviewTest, AScreenReaderHearsWhatThePageHolds) {
    sheet().setText(Field::EmployeeName, u"Сидоров\r\nСидор");
    // A complete start date moves the focus on to the end date, so the next keys go to whatever
    // widget has the focus then. Row 0 gives six months and row 1 one month, hence the total of 07
    // months.
    type(Field::StartDate, 0, "01.01.2000");
    QTest::keyClicks(QApplication::focusWidget(), "01.07.2000");
    type(Field::StartDate, 1, "01.01.2001");
    QTest::keyClicks(QApplication::focusWidget(), "01.02.2001");
    // A start without an end is not a period: the summary still counts two.
    type(Field::StartDate, 2, "01.01.2002");
    auto command = noPrinter();
    dialogs.printFromPreview = false;
    print(command);
    EXPECT_EQ(dialogs.previewSummary,
              QString::fromUtf16(u"Сидоров Сидор, периодов: 2, Итого календарная 00 лет 07 "
                                 u"месяцев 00 дней, Итого льготная 00 лет 07 месяцев 00 дней"));
    // The interval report has no calendar total, so its summary leaves that one out and keeps the
    // preferential total.
    print(command, InputMode::Interval);
    EXPECT_EQ(dialogs.previewSummary,
              QString::fromUtf16(
                  u"Сидоров Сидор, периодов: 2, Итого льготная 00 лет 07 месяцев 00 дней"));
}

TEST_F(PrintPreviewTest, CancellingThePreviewPrintsNothing) {
    ui::QtDialogs real;
    // The real dialog must answer false to the Cancel button; the second half then checks what the
    // command does with such an answer.
    EXPECT_FALSE(inNextModal<ui::ReportPreview>(
        [&](ui::ReportPreview& preview) {
            for (QAbstractButton* b : preview.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Отмена"))
                    b->click();
        },
        [&] {
            return real.previewReport(
                form.get(), print::buildReport(sheet(), InputMode::Period, UiLanguage::Russian),
                QString(), QPrinterInfo(), UiLanguage::Russian);
        }));

    // The scripted preview now refuses. The run has to stop there, before any PDF is offered.
    dialogs.printFromPreview = false;
    auto command = noPrinter();
    print(command);
    EXPECT_EQ(dialogs.previews, 1);
    EXPECT_EQ(dialogs.pdfOffers, 0);
    EXPECT_EQ(dialogs.printFailures, 0);
}

TEST_F(PrintPreviewTest, ThePdfIsProposedUnderTheNameAndItsPlaceIsTold) {
    // One command serves all three runs, so the proposed name has to be worked out from the sheet
    // on each run: first the default title, then the name typed in between.
    auto command = noPrinter();
    print(command);
    EXPECT_EQ(dialogs.proposedPdfName, QStringLiteral("Расчет стажа.pdf"));
    EXPECT_TRUE(dialogs.pdfsWritten.isEmpty()) << "declined: nothing written, nothing told";

    sheet().setText(Field::EmployeeName, u"Сидоров Сидор");
    dialogs.pdfPath = dir.filePath(QStringLiteral("first.pdf"));
    print(command);
    EXPECT_EQ(dialogs.proposedPdfName, QStringLiteral("Сидоров Сидор.pdf"));
    EXPECT_EQ(dialogs.pdfsWritten, QStringList{*dialogs.pdfPath});

    // The folder does not exist, so writing fails. The list of written PDFs must keep the single
    // entry of the run before.
    dialogs.pdfPath = dir.filePath(QStringLiteral("no such folder/second.pdf"));
    print(command);
    EXPECT_EQ(dialogs.printFailures, 1);
    EXPECT_EQ(dialogs.pdfsWritten.size(), 1) << "a failure is not told as written";
}

// The real dialog: the name filled in, in the folder last used by any dialog.
TEST_F(PrintPreviewTest, TheRealPdfDialogStartsWithTheNameInTheLastFolder) {
    ui::QtDialogs real;
    // The folder has to exist before the dialog is asked to select a file in it.
    QDir(dir.path()).mkdir(QStringLiteral("reports"));
    const QString first = dir.filePath(QStringLiteral("reports/first.pdf"));
    QString shownFolder;
    QStringList shownFiles;
    // Chooses path in the dialog that proposes the name.
    const auto answer = [&](const QString& proposed, const QString& path) {
        return inNextModal<QFileDialog>(
            [&](QFileDialog& dialog) {
                // What the dialog shows on opening is noted before selectFile changes it.
                shownFolder = dialog.directory().absolutePath();
                shownFiles = dialog.selectedFiles();
                dialog.selectFile(path);
                // QFileDialog makes accept protected, while QDialog has it public. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog&>(dialog).accept();
            },
            [&] { return real.choosePdfPath(form.get(), proposed); });
    };
    EXPECT_EQ(answer(QStringLiteral("Расчет стажа.pdf"), first), first);
    // Only what this second dialog showed matters, so its result is dropped. It must open in
    // reports, where the first file was chosen, with the new name already filled in.
    answer(QStringLiteral("Сидоров Сидор.pdf"), dir.filePath(QStringLiteral("second.pdf")));
    EXPECT_EQ(shownFolder, dir.filePath(QStringLiteral("reports")));
    EXPECT_EQ(shownFiles, QStringList{dir.filePath(QStringLiteral("reports/Сидоров Сидор.pdf"))});
}

} // namespace
