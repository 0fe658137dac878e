#include "HelpWindow.h"

#include "HelpText.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/LanguageText.h"
#include "ui/window/ScreenPlacement.h"
#include "ui/window/Twips.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace ui {

namespace {

constexpr int left = 5895, top = 2115;
constexpr int clientWidth = 7095, clientHeight = 7965;
constexpr int textHeight = 7935; // leaves a strip of window surface below the text

QPointer<HelpWindow>& openWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

// A window of its own to a screen reader, not a filler inside something else.
QAccessibleInterface* helpWindowAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<HelpWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      text_(new QPlainTextEdit(this)) {
    setObjectName("HelpFrm");
    setAttribute(Qt::WA_DeleteOnClose);
    static const bool accessible = (QAccessible::installFactory(helpWindowAccessible), true);
    Q_UNUSED(accessible);
    setWindowTitle(fixedText(&FixedTexts::helpTitle));
    setAccessibleName(windowTitle());
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);

    // On a screen too small for the composed window it is made shorter and
    // narrower, title bar and all, and the text scrolls inside it.
    const Twips twips(screen()->logicalDotsPerInch());
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect composed(twips.toPixels(left), twips.toPixels(top), twips.toPixels(clientWidth),
                         twips.toPixels(clientHeight) + titleBar);
    const QRect placed = keepInsideAvailableArea(composed, {screen()->availableGeometry()});
    move(placed.topLeft());
    setFixedSize(placed.width(), placed.height() - titleBar);
    const int strip = twips.toPixels(clientHeight) - twips.toPixels(textHeight);

    text_->setObjectName("Text1");
    text_->setAccessibleName(fixedText(&FixedTexts::helpTextName));
    text_->setGeometry(0, 0, width(), height() - strip);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::Base, QColor(224, 224, 224));
    text_->setPalette(textPalette);
    text_->setPlainText(helpText());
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
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
