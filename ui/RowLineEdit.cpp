#include "RowLineEdit.h"

#include <QFocusEvent>

namespace ui {

namespace {

bool isMoveInsideWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

void RowLineEdit::showText(const QString& text) {
    const QValidator* rule = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(rule);
}

void RowLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (onFocusGained)
        onFocusGained();
}

void RowLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (onFocusLost && isMoveInsideWindow(event->reason()))
        onFocusLost();
}

} // namespace ui
