#pragma once

#include "model/Options.h"
#include "model/Text.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ui {

// Prim: the modal editor of one row's note. Its title names the row, and the
// title bar lets the clerk move it off the rows it covers.
class NoteEditor : public QDialog {
public:
    NoteEditor(QWidget* parent, int row, const model::Text& note, model::UiLanguage language);

    model::Text note() const;
    QPlainTextEdit* textField() const { return text_; }
    QPushButton* storeButton() const { return store_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QPlainTextEdit* text_;
    QPushButton* store_;
    QPushButton* cancel_;
};

} // namespace ui
