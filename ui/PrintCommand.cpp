/*
 * Builds the report first, then sends it through one shared printing step, either to the printer
 * the injected lookup finds or into a PDF file. Declining to choose a file ends the command
 * without a message, while a failed job on either path leads to the same failure box.
 */
#include "PrintCommand.h"

#include "WaitCursor.h"
#include "print/Report.h"
#include "print/ReportPainter.h"

#include <QPrinter>

namespace ui {

namespace {

// The job carries the employee's name, so the clerk finds it in the queue.
bool printWaiting(const print::Report& report, const model::Worksheet& sheet, QPrinter& printer) {
    printer.setDocName(QString::fromStdU16String(sheet.text(model::Field::EmployeeName, 0)));
    // Lives only as long as this function, so it is gone before run can open the failure box.
    WaitCursor wait;
    // The printer is asked for its state only after painting succeeded; an Error state then still
    // counts as a failed job.
    return print::paintReport(report, printer) && printer.printerState() != QPrinter::Error;
}

} // namespace

PrintCommand::PrintCommand(QWidget* window, Dialogs& dialogs, DefaultPrinter defaultPrinter)
    : window_(window), dialogs_(dialogs), defaultPrinter_(std::move(defaultPrinter)) {}

void PrintCommand::run(const model::Worksheet& sheet, model::InputMode mode,
                       model::UiLanguage language) {
    const print::Report report = print::buildReport(sheet, mode, language);
    const QPrinterInfo printerInfo = defaultPrinter_();
    bool printed = false;
    if (!printerInfo.isNull()) {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        printed = printWaiting(report, sheet, printer);
    } else {
        const std::optional<QString> path = dialogs_.choosePdfPath(window_);
        if (!path)
            return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*path);
        printed = printWaiting(report, sheet, printer);
    }
    if (!printed)
        dialogs_.showPrintFailure(window_);
}

} // namespace ui
