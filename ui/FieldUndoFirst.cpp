/*
 * Lets a text field use the undo and redo keys while it has something to undo or redo, and
 * otherwise hands them to the window's shortcuts.
 */
#include "FieldUndoFirst.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

namespace {

// Read-only fields and other widget types count as unable.
bool fieldCan(QObject* field, bool undo) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return !line->isReadOnly() && (undo ? line->isUndoAvailable() : line->isRedoAvailable());
    if (auto* box = qobject_cast<QPlainTextEdit*>(field))
        return !box->isReadOnly() &&
               (undo ? box->document()->isUndoAvailable() : box->document()->isRedoAvailable());
    return false;
}

} // namespace

bool FieldUndoFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    if (!undo && !key->matches(QKeySequence::Redo))
        return false;
    if (fieldCan(watched, undo))
        return false;
    // Not claimed by the field: the window's shortcut takes the key.
    event->ignore();
    // Stopping the event here keeps the field from accepting the override, which would block the
    // shortcut.
    return true;
}

} // namespace ui
