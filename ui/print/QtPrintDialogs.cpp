/*
 * Implements the print command's windows with Qt's dialogs: the preview, the choice of a PDF path,
 * and the notices of success and failure. Each call is modal and returns once the clerk has closed
 * the window.
 */
#include "ui/dialogs/QtDialogs.h"
#include "ui/dialogs/ReportPreview.h"
#include "ui/language/ChosenLocaleFiles.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"
#include "ui/window/FitToScreen.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace ui {

namespace {

// Built once, so these three stay the same when the interface language changes; the success notice
// looks its texts up on each call instead.
const QString printTitle = fixedText(&FixedTexts::printTitle);
const QString noPrinterTitle = fixedText(&FixedTexts::noPrinterTitle);
const QString pdfFilter = fixedText(&FixedTexts::pdfFilter);

} // namespace

bool QtDialogs::previewReport(QWidget* parent, const print::Report& report, const QString& summary,
                              const QPrinterInfo& printer, model::UiLanguage language) {
    ReportPreview preview(parent, report, summary, printer, language);
    return preview.exec() == QDialog::Accepted;
}

std::optional<QString> QtDialogs::choosePdfPath(QWidget* parent, const QString& proposedName) {
    QFileDialog dialog(parent, noPrinterTitle, QDir(startFolder()).filePath(proposedName),
                       pdfFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "report" is returned as "report.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    showFilesInTheChosenLocale(dialog);
    fitIntoScreen(dialog);
    // The empty check protects constFirst() below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return remember(dialog.selectedFiles().constFirst());
}

void QtDialogs::showPdfWritten(QWidget* parent, const QString& path, model::UiLanguage language) {
    QMessageBox::information(
        parent, languageText(language, &WindowTexts::printTitle),
        languageText(language, &WindowTexts::reportWrittenTo).arg(QDir::toNativeSeparators(path)));
}

void QtDialogs::showPrintFailure(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, printTitle, message);
}

} // namespace ui
