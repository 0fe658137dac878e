#pragma once

#include <QString>
#include <optional>

namespace ui {

// What stood in the way of a print job, in the terms the clerk is told.
enum class PrintProblem {
    QueueStopped,      // the printer is paused; a job would only wait
    NotAccepting,      // the queue refuses new jobs
    PrinterMissing,    // the queue is gone
    ServerUnreachable, // the print service does not answer
    NotAllowed,        // the user may not print there
    Failed,            // the printer or the service reported another error
};

// Why the CUPS queue cannot print now; nothing when it can, or when CUPS
// cannot tell (the job itself then reports).
std::optional<PrintProblem> queueProblem(const QString& printerName);

// Why CUPS refused the job this thread last sent; nothing when it took it.
// Failures that CUPS reports only later, while printing, are out of reach.
std::optional<PrintProblem> submissionProblem();

} // namespace ui
