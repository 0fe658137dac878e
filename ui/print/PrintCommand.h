#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"
#include "print/ReportSteps.h"
#include "ui/dialogs/Dialogs.h"

#include <QPrinterInfo>
#include <functional>

namespace ui {

// The print command: a preview of the report, then the report on the
// system's default printer or, when there is none, into a PDF file the clerk
// chooses, proposed under the employee's name.
// Failures are reported, and so is where a PDF went.
class PrintCommand {
public:
    // A null printer when the system has none.
    using DefaultPrinter = std::function<QPrinterInfo()>;

    PrintCommand(QWidget* window, Dialogs& dialogs,
                 DefaultPrinter defaultPrinter = &QPrinterInfo::defaultPrinter);

    void run(const model::Worksheet& sheet, model::InputMode mode, model::UiLanguage language);

private:
    std::optional<QString> savePdf(const print::Report& report, const model::Worksheet& sheet,
                                   model::UiLanguage language);

    QWidget* window_;
    Dialogs& dialogs_;
    DefaultPrinter defaultPrinter_;
};

} // namespace ui
