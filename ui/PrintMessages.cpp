/*
 * Builds one Russian sentence from a print problem or a file problem: a shared beginning, then the
 * reason, taken from the table here or from the file messages.
 */
#include "PrintMessages.h"

#include "FileMessages.h"
#include "ReasonText.h"

namespace ui {

namespace {

// The size is written out, so a seventh reason does not compile until the count is raised too.
constexpr std::array<ReasonText<PrintProblem>, 6> reasons{{
    {PrintProblem::QueueStopped, u"принтер остановлен"},
    {PrintProblem::NotAccepting, u"принтер не принимает задания"},
    {PrintProblem::PrinterMissing, u"принтер не найден"},
    {PrintProblem::ServerUnreachable, u"служба печати не отвечает"},
    {PrintProblem::NotAllowed, u"нет прав на печать на этом принтере"},
    {PrintProblem::Failed, u"принтер сообщил об ошибке"},
}};

const QString cannotPrint = QStringLiteral("Печать не возможна: ");

} // namespace

QString cannotPrintMessage(PrintProblem why) {
    return cannotPrint + reasonText(reasons, why);
}

QString cannotPrintMessage(files::FileProblem why) {
    return cannotPrint + fileProblemText(why);
}

} // namespace ui
