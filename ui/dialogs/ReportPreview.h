#pragma once

#include "model/Options.h"
#include "print/ReportSteps.h"

#include <QDialog>
#include <QPrinter>

class QPrintPreviewWidget;

namespace ui {

// The pages of the report as the printer will get them, painted by the same
// code, with "Печать" to go on and "Отмена" to print nothing.
class ReportPreview : public QDialog {
public:
    // The summary tells a screen reader what the page holds.
    ReportPreview(QWidget* parent, const print::Report& report, const QString& summary,
                  const QPrinterInfo& printer, model::UiLanguage language);

    QPrintPreviewWidget* pages() const { return pages_; }

private:
    QPrinter printer_;
    QPrintPreviewWidget* pages_;
};

} // namespace ui
