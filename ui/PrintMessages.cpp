#include "PrintMessages.h"

#include "FileMessages.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

struct Reason {
    PrintProblem problem;
    const char16_t* text;
};

constexpr std::array<Reason, 6> reasons{{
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
    const auto* found = std::find_if(reasons.begin(), reasons.end(),
                                     [why](const Reason& r) { return r.problem == why; });
    return cannotPrint + QString::fromUtf16(found == reasons.end() ? u"" : found->text);
}

QString cannotPrintMessage(files::FileProblem why) {
    return cannotPrint + fileProblemText(why);
}

} // namespace ui
