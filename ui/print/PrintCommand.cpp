#include "PrintCommand.h"

#include "PrintMessages.h"
#include "PrintQueue.h"
#include "ReportFileName.h"
#include "files/ReplaceFile.h"
#include "print/Report.h"
#include "print/ReportPainter.h"
#include "ui/language/LanguageText.h"
#include "ui/window/SpokenText.h"
#include "ui/window/WaitCursor.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

namespace ui {

namespace {

// The job carries the employee's name, so the clerk finds it in the queue.
QString jobName(const model::Worksheet& sheet) {
    return QString::fromStdU16String(sheet.text(model::Field::EmployeeName, 0));
}

// "Иванов, периодов: 2, Итого календарная 01 лет ...": the name, how many
// periods the report lists and the totals it prints, in one line.
QString reportSummary(const model::Worksheet& sheet, model::InputMode mode,
                      model::UiLanguage language) {
    QStringList parts;
    const QString name = jobName(sheet).simplified();
    if (!name.isEmpty())
        parts << name;
    parts << languageText(language, &WindowTexts::reportPeriodCount)
                 .arg(print::printedRowCount(sheet, mode));
    const auto total = [&](const char16_t* WindowTexts::*caption, model::Field field) {
        parts << languageText(language, caption) + QLatin1Char(' ') +
                     QString::fromStdU16String(sheet.text(field, 0)).simplified();
    };
    if (mode == model::InputMode::Period)
        total(&WindowTexts::calendarTotalName, model::Field::CalendarTotal);
    total(&WindowTexts::preferentialTotalName, model::Field::PreferentialTotal);
    return spokenText(parts.join(QStringLiteral(", ")));
}

// Why the report did not reach the printer; nothing when CUPS took it.
std::optional<QString> printOn(const QPrinterInfo& printerInfo, const print::Report& report,
                               const model::Worksheet& sheet, model::UiLanguage language) {
    // A stopped queue would take the job and keep it: say so instead.
    if (std::optional<PrintProblem> problem = queueProblem(printerInfo.printerName()))
        return cannotPrintMessage(*problem, language);
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(jobName(sheet));
    bool painted = false;
    {
        WaitCursor wait;
        painted = print::paintReport(report, printer);
    }
    if (std::optional<PrintProblem> problem = submissionProblem())
        return cannotPrintMessage(*problem, language);
    if (!painted || printer.printerState() == QPrinter::Error)
        return cannotPrintMessage(PrintProblem::Failed, language);
    return std::nullopt;
}

// The report rendered in memory first, then saved the way a worksheet is, so
// a full disk never leaves a broken PDF behind.
std::optional<QString> saveAsPdf(const QString& path, const print::Report& report,
                                 const model::Worksheet& sheet, model::UiLanguage language) {
    WaitCursor wait;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The page of a PDF printer: its default paper, margins and resolution.
        QPrinter pdfPrinter(QPrinter::HighResolution);
        pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pdfPrinter.pageLayout());
        writer.setResolution(pdfPrinter.resolution());
        writer.setTitle(jobName(sheet));
        if (!print::paintReport(report, writer))
            return cannotPrintMessage(PrintProblem::Failed, language);
    }
    const files::FileOutcome saved =
        files::replaceFile(path, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    if (!saved)
        return cannotPrintMessage(*saved.problem());
    return std::nullopt;
}

} // namespace

PrintCommand::PrintCommand(QWidget* window, Dialogs& dialogs, DefaultPrinter defaultPrinter)
    : window_(window), dialogs_(dialogs), defaultPrinter_(std::move(defaultPrinter)) {}

std::optional<QString> PrintCommand::savePdf(const print::Report& report,
                                             const model::Worksheet& sheet,
                                             model::UiLanguage language) {
    const std::optional<QString> path = dialogs_.choosePdfPath(
        window_, reportFileName(sheet.text(model::Field::EmployeeName), language));
    if (!path)
        return std::nullopt;
    if (std::optional<QString> failure = saveAsPdf(*path, report, sheet, language))
        return failure;
    dialogs_.showPdfWritten(window_, *path, language);
    return std::nullopt;
}

void PrintCommand::run(const model::Worksheet& sheet, model::InputMode mode,
                       model::UiLanguage language) {
    const print::Report report = print::buildReport(sheet, mode, language);
    const QPrinterInfo printerInfo = defaultPrinter_();
    if (!dialogs_.previewReport(window_, report, reportSummary(sheet, mode, language), printerInfo,
                                language))
        return;
    const std::optional<QString> failure = printerInfo.isNull()
                                               ? savePdf(report, sheet, language)
                                               : printOn(printerInfo, report, sheet, language);
    if (failure)
        dialogs_.showPrintFailure(window_, *failure);
}

} // namespace ui
