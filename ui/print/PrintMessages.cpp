#include "PrintMessages.h"

#include "ui/dialogs/FileMessages.h"
#include "ui/language/LanguageText.h"
#include "ui/language/ReasonText.h"

namespace ui {

using model::fixedTexts;

namespace {

constexpr std::array<ReasonText<PrintProblem>, 6> reasons{{
    {PrintProblem::QueueStopped, fixedTexts.queueStopped},
    {PrintProblem::NotAccepting, fixedTexts.notAccepting},
    {PrintProblem::PrinterMissing, fixedTexts.printerMissing},
    {PrintProblem::ServerUnreachable, fixedTexts.serverUnreachable},
    {PrintProblem::NotAllowed, fixedTexts.printNotAllowed},
    {PrintProblem::Failed, fixedTexts.printerFailed},
}};

} // namespace

QString cannotPrintMessage(PrintProblem why) {
    return fixedText(&model::FixedTexts::cannotPrint) + reasonText(reasons, why);
}

QString cannotPrintMessage(files::FileProblem why) {
    return fixedText(&model::FixedTexts::cannotPrint) + fileProblemText(why);
}

} // namespace ui
