#pragma once

#include "model/Options.h"
#include "model/Text.h"

#include <QDialog>

class QPlainTextEdit;

namespace ui {

// Prim: the modal editor of one row's note. Its title names the row, and the
// title bar lets the clerk move it off the rows it covers.
class NoteEditor : public QDialog {
public:
    NoteEditor(QWidget* parent, int row, const model::Text& note, model::UiLanguage language);

    model::Text note() const;

private:
    QPlainTextEdit* text_;
};

} // namespace ui
