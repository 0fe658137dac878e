#pragma once

#include "Dialogs.h"
#include "model/Options.h"
#include "model/Worksheet.h"

#include <QPrinterInfo>
#include <functional>

namespace ui {

// The print command: the report on the system's default printer, or, when
// there is none, into a PDF file the clerk chooses. Failures are reported.
class PrintCommand {
public:
    // A null printer when the system has none.
    using DefaultPrinter = std::function<QPrinterInfo()>;

    PrintCommand(QWidget* window, Dialogs& dialogs,
                 DefaultPrinter defaultPrinter = &QPrinterInfo::defaultPrinter);

    void run(const model::Worksheet& sheet, model::InputMode mode, model::UiLanguage language);

private:
    QWidget* window_;
    Dialogs& dialogs_;
    DefaultPrinter defaultPrinter_;
};

} // namespace ui
