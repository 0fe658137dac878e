/*
 * Shows the help text in a fixed-size window of which one visible instance is kept. showOne()
 * creates or reuses it, and closing it by a click on its surface, a double click in the text or
 * the title bar button also deletes it.
 */
#include "HelpWindow.h"

#include "HelpText.h"
#include "LanguageText.h"
#include "Twips.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>

namespace ui {

namespace {

// These are twips, 1440 to the inch. At 96 dpi 15 make a pixel, so the window is 473 by 531 pixels
// and the strip below the text is 2 high.
constexpr int left = 5895, top = 2115;
constexpr int clientWidth = 7095, clientHeight = 7965;
constexpr int textHeight = 7935; // leaves a strip of window surface below the text

// The QPointer turns null by itself once the window is deleted, so no stale pointer remains.
QPointer<HelpWindow>& openWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text_(new QPlainTextEdit(this)) {
    setObjectName("HelpFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(fixedText(&model::FixedTexts::helpTitle));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);

    const Twips twips(screen()->logicalDotsPerInch());
    move(twips.toPixels(left), twips.toPixels(top));
    setFixedSize(twips.toPixels(clientWidth), twips.toPixels(clientHeight));

    text_->setObjectName("Text1");
    text_->setGeometry(0, 0, twips.toPixels(clientWidth), twips.toPixels(textHeight));
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::Base, QColor(224, 224, 224));
    text_->setPalette(textPalette);
    // Must come before textChanged is connected below, because filling in the text emits that
    // signal and would call close().
    text_->setPlainText(helpText());
    // Mouse events of a scroll area arrive at its viewport, so a filter on text_ itself would miss
    // the double click.
    text_->viewport()->installEventFilter(this);
    // Read-only, so only the program could change it; any change closes the window.
    connect(text_, &QPlainTextEdit::textChanged, this, &QWidget::close);
}

HelpWindow& HelpWindow::showOne() {
    QPointer<HelpWindow>& window = openWindow();
    // One that is closing waits only for its deletion; it does not count.
    if (!window || !window->isVisible())
        window = new HelpWindow;
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void HelpWindow::mousePressEvent(QMouseEvent*) {
    close();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        close();
        // The event ends here, so the text does not also select a word.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
