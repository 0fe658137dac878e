#pragma once

#include <QObject>

namespace ui {

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y belong to the text field with the focus while it
// has typing of its own to undo or redo; otherwise they pass to the window's
// Undo and Redo of the whole worksheet. Installed on each text field.
class FieldUndoFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
