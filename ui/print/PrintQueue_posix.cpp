#include "PrintQueue.h"

#include <QLibrary>
#include <cstring>
#include <cups/cups.h>

namespace ui {

namespace {

// The few calls of libcups the print command asks.
struct CupsCalls {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
};

template <typename Call> void resolve(QLibrary& library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(library.resolve(name));
}

// libcups is opened at the first question, not linked: linked, it and the TLS
// and Kerberos libraries it needs cost every start several milliseconds. It
// is the library Qt's print support has loaded by then, so its last error is
// that of the job Qt sent. Null when the system has none.
const CupsCalls* cups() {
    static const std::optional<CupsCalls> calls = []() -> std::optional<CupsCalls> {
        QLibrary library(QStringLiteral("cups"), 2);
        CupsCalls c;
        resolve(library, "cupsGetNamedDest", c.getNamedDest);
        resolve(library, "cupsGetOption", c.getOption);
        resolve(library, "cupsFreeDests", c.freeDests);
        resolve(library, "cupsLastError", c.lastError);
        resolve(library, "httpConnect2", c.connect);
        resolve(library, "httpClose", c.close);
        resolve(library, "cupsServer", c.server);
        resolve(library, "ippPort", c.port);
        resolve(library, "cupsEncryption", c.encryption);
        if (!c.getNamedDest || !c.getOption || !c.freeDests || !c.lastError || !c.connect ||
            !c.close || !c.server || !c.port || !c.encryption)
            return std::nullopt;
        return c;
    }();
    return calls ? &*calls : nullptr;
}

// libcups says only that it found no queue when the scheduler does not
// answer at all; a connection of its own tells the two apart.
bool schedulerAnswers(const CupsCalls& calls) {
    constexpr int connectMilliseconds = 3000;
    http_t* http = calls.connect(calls.server(), calls.port(), nullptr, AF_UNSPEC,
                                 calls.encryption(), 1, connectMilliseconds, nullptr);
    if (!http)
        return false;
    calls.close(http);
    return true;
}

} // namespace

std::optional<PrintProblem> queueProblem(const QString& printerName) {
    const CupsCalls* calls = cups();
    if (!calls)
        return std::nullopt;
    cups_dest_t* dest =
        calls->getNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return schedulerAnswers(*calls) ? std::nullopt
                                        : std::optional(PrintProblem::ServerUnreachable);
    const char* state = calls->getOption("printer-state", dest->num_options, dest->options);
    const bool stopped = state && std::strcmp(state, "5") == 0;
    calls->freeDests(1, dest);
    if (stopped)
        return PrintProblem::QueueStopped;
    return std::nullopt;
}

std::optional<PrintProblem> submissionProblem() {
    const CupsCalls* calls = cups();
    if (!calls)
        return std::nullopt;
    const ipp_status_t status = calls->lastError();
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
