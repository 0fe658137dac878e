/*
 * Builds a fixed-size modal dialog around one text box and two buttons. The note is converted for
 * the editor on its way in and converted back by note() on its way out. The buttons only set the
 * dialog's result, so a caller has to check that it was accepted before using note(), which
 * returns the typed text after a cancel too.
 */
#include "NoteEditor.h"

#include "ui/language/FixedTexts.h"
#include "ui/language/InterfaceLanguage.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"
#include "ui/window/LineBreaks.h"
#include "ui/window/SpokenText.h"
#include "ui/window/TextBoxKeys.h"
#include "ui/window/Twips.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace ui {

NoteEditor::NoteEditor(QWidget* parent, int row, const model::Text& note,
                       model::UiLanguage language)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("Prim");
    setModal(true);
    setWindowTitle(noteTitle(language, row));
    setAccessibleName(spokenText(windowTitle()));
    // Not moved here: a dialog shown unmoved opens centred over its owner,
    // inside the screen.
    const Twips twips(screen()->logicalDotsPerInch());
    // In twips: 314 by 213 pixels at 96 dots per inch.
    setFixedSize(twips.toPixels(4710), twips.toPixels(3195));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(177, 177, 177));
    setPalette(p);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("PRIMtext");
    text_->setGeometry(twips.rect(60, 60, 4575, 2595));
    text_->setPlainText(toEditorText(note));
    text_->setAccessibleName(spokenText(languageText(language, &WindowTexts::label5)));
    // By default a QPlainTextEdit takes Tab as typed text, which would keep the keyboard from
    // reaching the buttons.
    letTabLeave(text_);

    auto* store = new QPushButton(fixedText(&FixedTexts::noteStoreButton), this);
    store->setObjectName("Command1");
    store->setGeometry(twips.rect(240, 2760, 1755, 375));
    connect(store, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(languageText(language, &WindowTexts::noteCancelButton), this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(twips.rect(2640, 2760, 1875, 375));
    // Ends with the same Rejected result as Escape or the title bar's close button.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Enter presses the focused button, as in every dialog; in the text, which
    // takes Enter itself, it breaks the line.
    store->setAutoDefault(true);
    cancel->setAutoDefault(true);
    text_->setFocus();
}

// Reads the live text box, so the dialog must still exist when this is called.
model::Text NoteEditor::note() const {
    return fromEditorText(editorText(*text_));
}

} // namespace ui
