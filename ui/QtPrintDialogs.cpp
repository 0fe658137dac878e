/*
 * Asks for a PDF file when there is no printer, with a title that tells the clerk why, and shows
 * print failures under a common title.
 */
#include "QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace ui {

namespace {

const QString printTitle = QStringLiteral("Печать");
const QString noPrinterTitle = QStringLiteral("Принтер не найден. Сохранить отчет в файл PDF");
const QString pdfFilter = QStringLiteral("PDF (*.pdf)");

} // namespace

std::optional<QString> QtDialogs::choosePdfPath(QWidget* parent) {
    QFileDialog dialog(parent, noPrinterTitle, startFolder(), pdfFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "report" becomes "report.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // An accepted dialog is still checked for an empty list, because constFirst needs at least one
    // element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return remember(dialog.selectedFiles().constFirst());
}

void QtDialogs::showPrintFailure(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, printTitle, message);
}

} // namespace ui
