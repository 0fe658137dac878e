/*
 * Asks CUPS why printing would fail or has failed and maps the answer to a PrintProblem, with no
 * value meaning that no problem was found.
 */
#include "CupsQueue.h"

#include <cstring>
#include <cups/cups.h>

namespace ui {

std::optional<PrintProblem> queueProblem(const QString& printerName) {
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    // A printer that CUPS does not know is not reported here.
    if (!dest)
        return std::nullopt;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // The IPP printer-state 5 means stopped. The text belongs to dest, so it must be compared
    // before cupsFreeDests().
    const bool stopped = state && std::strcmp(state, "5") == 0;
    cupsFreeDests(1, dest);
    if (stopped)
        return PrintProblem::QueueStopped;
    return std::nullopt;
}

std::optional<PrintProblem> submissionProblem() {
    // This is the thread's last CUPS result, so no other request may come between.
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return std::nullopt;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return PrintProblem::NotAccepting;
    case IPP_STATUS_ERROR_NOT_FOUND:
        return PrintProblem::PrinterMissing;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return PrintProblem::ServerUnreachable;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return PrintProblem::NotAllowed;
    default:
        return PrintProblem::Failed;
    }
}

} // namespace ui
