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
    if (!isMoveInsideWindow(event->reason()))
        return;
    forgetKeystrokes();
    if (onFocusLost)
        onFocusLost();
}

// QLineEdit keeps every keystroke for its undo until its text is set, so a
// field typed over all day grows all day. Once the focus has moved on, the
// same text is set again: it fires no change and leaves only the history.
void RowLineEdit::forgetKeystrokes() {
    if (!isUndoAvailable() && !isRedoAvailable())
        return;
    const int cursor = cursorPosition();
    showText(text());
    setCursorPosition(cursor);
}

} // namespace ui
