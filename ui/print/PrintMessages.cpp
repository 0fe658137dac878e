/*
 * Builds the sentence that tells the clerk why a report was not printed. Print problems and file
 * problems share the opening and differ in where the reason comes from.
 */
#include "PrintMessages.h"

#include "ui/dialogs/FileMessages.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/language/ReasonText.h"

namespace ui {

namespace {

constexpr std::array<ReasonText<PrintProblem>, 5> reasons{{
    {PrintProblem::QueueStopped, fixedTexts.queueStopped},
    {PrintProblem::NotAccepting, fixedTexts.notAccepting},
    {PrintProblem::PrinterMissing, fixedTexts.printerMissing},
    {PrintProblem::NotAllowed, fixedTexts.printNotAllowed},
    {PrintProblem::Failed, fixedTexts.printerFailed},
}};

constexpr std::array<LanguageMessage<PrintProblem>, 1> inLanguage{{
    {PrintProblem::ServerUnreachable, &WindowTexts::cannotPrintServerSilent},
}};

} // namespace

QString cannotPrintMessage(PrintProblem why, model::UiLanguage language) {
    // ServerUnreachable stands only in inLanguage and the other five problems only in reasons, so
    // a new PrintProblem needs a row in one of them.
    if (std::optional<QString> message = languageMessage(inLanguage, why, language))
        return *message;
    return fixedText(&FixedTexts::cannotPrint) + reasonText(reasons, why);
}

QString cannotPrintMessage(files::FileProblem why) {
    return fixedText(&FixedTexts::cannotPrint) + fileProblemText(why);
}

} // namespace ui
