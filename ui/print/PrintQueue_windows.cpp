#include "PrintQueue.h"

#include <string>
#include <vector>
#include <windows.h>
#include <winspool.h>

namespace ui {

namespace {

// The spooler's status bits of the printer; nothing when it cannot tell.
std::optional<DWORD> printerStatus(const QString& printerName) {
    std::wstring name = printerName.toStdWString();
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr))
        return std::nullopt;
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    std::optional<DWORD> status;
    if (needed > 0 && GetPrinterW(printer, 2, buffer.data(), needed, &needed))
        status = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->Status;
    ClosePrinter(printer);
    return status;
}

} // namespace

std::optional<PrintProblem> queueProblem(const QString& printerName) {
    const std::optional<DWORD> status = printerStatus(printerName);
    if (!status)
        return std::nullopt;
    if (*status & PRINTER_STATUS_PAUSED)
        return PrintProblem::QueueStopped;
    if (*status & PRINTER_STATUS_PENDING_DELETION)
        return PrintProblem::PrinterMissing;
    return std::nullopt;
}

// The spooler refuses a job in StartDoc or EndDoc, which Qt reports as the
// printer's error state; there is no later answer to ask for.
std::optional<PrintProblem> submissionProblem() {
    return std::nullopt;
}

} // namespace ui
