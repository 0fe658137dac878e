#include "RowLineEdit.h"

#include "FocusMove.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace ui {

void RowLineEdit::showText(const QString& text) {
    const QValidator* rule = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(rule);
}

void RowLineEdit::setMark(std::optional<MarkKind> mark) {
    if (mark == mark_)
        return;
    mark_ = mark;
    update();
}

void RowLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!mark_)
        return;
    const MarkStyle& style = markStyle(*mark_);
    QPainter painter(this);
    QPen pen(style.colour(), style.widthPixels, style.line);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the rectangle: inset by half its width to stay inside.
    const qreal inset = style.widthPixels / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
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

void RowLineEdit::pasteClipboard() {
    if (!takePaste || !takePaste(QGuiApplication::clipboard()->text()))
        paste();
}

void RowLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The standard menu, its paste going the way of the keys. Qt names the item
// by its shortcut, written after a tab as the menu shows it.
void RowLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteKeys =
        QChar(u'\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* item : menu->actions()) {
        if (!item->text().endsWith(pasteKeys))
            continue;
        item->disconnect(this);
        connect(item, &QAction::triggered, this, [this] { pasteClipboard(); });
    }
    menu->popup(event->globalPos());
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
