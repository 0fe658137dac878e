/*
 * Builds a modal preview whose pages are painted on demand by the report painter, on the same
 * printer object that the preview widget holds. Accepting or rejecting the dialog is the whole
 * answer; nothing is printed here.
 */
#include "ReportPreview.h"

#include "print/ReportPainter.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"
#include "ui/window/FitToScreen.h"

#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// Without a printer the report goes into a PDF, on a PDF printer's page.
QPrinter::OutputFormat formatFor(const QPrinterInfo& printer) {
    return printer.isNull() ? QPrinter::PdfFormat : QPrinter::NativeFormat;
}

} // namespace

// The preview widget keeps a pointer to printer_, so printer_ must stay declared before pages_ in
// the class.
ReportPreview::ReportPreview(QWidget* parent, const print::Report& report, const QString& summary,
                             const QPrinterInfo& printer, model::UiLanguage language)
    : QDialog(parent), printer_(printer, QPrinter::HighResolution),
      pages_(new QPrintPreviewWidget(&printer_, this)) {
    const QString printTitle = languageText(language, &WindowTexts::printTitle);
    printer_.setOutputFormat(formatFor(printer));
    setWindowTitle(printTitle);
    // The report is captured by reference and painted again whenever the preview asks, so the
    // caller must keep it alive as long as the dialog.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
            [&report](QPrinter* device) { print::paintReport(report, *device); });
    pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(printTitle, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(languageText(language, &WindowTexts::cancelButton),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(900, 700);
    fitIntoScreen(*this);

    // The page is a picture; a screen reader is told what it holds, on the
    // view that takes the focus.
    setAccessibleName(printTitle);
    setAccessibleDescription(summary);
    // findChildren() leaves out the widget it is called on, so pages_ is added by hand.
    QList<QWidget*> views = pages_->findChildren<QWidget*>();
    views << pages_;
    for (QWidget* view : views) {
        view->setAccessibleName(printTitle);
        view->setAccessibleDescription(summary);
    }
    // The view is an inner part of Qt's widget, found by type, hence the check for null.
    if (auto* view = pages_->findChild<QGraphicsView*>())
        view->setFocus();
}

} // namespace ui
