#include "FieldUndoFirst.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

namespace {

bool fieldCan(QObject* field, bool undo) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
    if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        return !box->isReadOnly() &&
               (undo ? box->document()->isUndoAvailable() : box->document()->isRedoAvailable());
    return false;
}

// Ctrl+Y redoes too, whatever the platform's own keys for it.
bool isCtrlY(const QKeyEvent* key) {
    return key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

void fieldRedo(QObject* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->redo();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        box->redo();
}

} // namespace

bool FieldUndoFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        if (!isCtrlY(key) || !fieldCan(watched, false))
            return false;
        fieldRedo(watched);
        return true;
    }
    const bool undo = key->matches(QKeySequence::Undo);
    if (!undo && !key->matches(QKeySequence::Redo) && !isCtrlY(key))
        return false;
    if (fieldCan(watched, undo)) {
        // Claimed by the field: it gets the key instead of the window's shortcut.
        event->accept();
        return true;
    }
    // Not claimed by the field: the window's shortcut takes the key.
    event->ignore();
    return true;
}

} // namespace ui
