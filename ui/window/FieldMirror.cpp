/*
 * Wires the row fields and the three text boxes to the worksheet in bind, and writes the
 * worksheet's texts into them in show. Both directions share mirroring_, which is up while show
 * changes a widget, so that the textChanged handlers then leave the worksheet alone. The connected
 * lambdas hold this object and the behaviour by reference, so both must live as long as the fields
 * can still send signals.
 */
#include "FieldMirror.h"

#include "Composition.h"
#include "LineBreaks.h"
#include "RowLineEdit.h"
#include "SpokenText.h"
#include "TextBoxFocus.h"

#include <QPlainTextEdit>

namespace ui {

using model::Field;

FieldMirror::FieldMirror(const FormControls& controls, model::Worksheet& sheet, RowSpeech& speech)
    : controls_(controls), sheet_(sheet), speech_(speech) {}

void FieldMirror::bind(worksheet::FieldBehaviour& behaviour,
                       std::function<bool(const QString&)> takePaste) {
    for (const RowColumn& column : rowColumns()) {
        // A note is shown by a marker, not a RowLineEdit, so it has no text signal to connect.
        if (column.field == Field::Note)
            continue;
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            RowLineEdit* edit = controls_.rowField(column.field, row);
            const Field field = column.field;
            QObject::connect(edit, &QLineEdit::textChanged, &controls_.window(),
                             [this, field, row](const QString& text) {
                                 if (!mirroring_)
                                     sheet_.setText(field, row, text.toStdU16String());
                             });
            edit->onFocusGained = [&behaviour, field, row] { behaviour.focusGained(field, row); };
            if (field == Field::StartDate || field == Field::EndDate)
                edit->takePaste = takePaste;
            edit->onFocusLost = [&behaviour, field, row] { behaviour.focusLost(field, row); };
        }
    }
    for (Field field : {Field::EmployeeName, Field::CalendarTotal, Field::PreferentialTotal}) {
        QPlainTextEdit* box = controls_.textBox(field);
        QObject::connect(box, &QPlainTextEdit::textChanged, &controls_.window(),
                         [this, field, box] {
                             if (!mirroring_)
                                 sheet_.setText(field, fromEditorText(editorText(*box)));
                         });
        // These boxes exist once, not once per row, so the behaviour gets row 0 for them.
        reportFocus(
            box, [&behaviour, field] { behaviour.focusGained(field, 0); },
            [&behaviour, field] { behaviour.focusLost(field, 0); });
    }
}

void FieldMirror::show(Field field, int row) {
    const QString text = QString::fromStdU16String(sheet_.text(field, row));
    mirroring_ = true;
    if (field == Field::Note) {
        // Notes have no field of their own; the markers show them when refreshed.
    } else if (model::isRowField(field)) {
        RowLineEdit* edit = controls_.rowField(field, row);
        // When typing in this field led here, the texts already match: the cursor stays where it
        // is and no result is announced as changed.
        if (edit->text() != text) {
            edit->showText(text);
            if (field == Field::CalendarResult || field == Field::PreferentialResult)
                speech_.rowChanged(row);
        }
    } else {
        QPlainTextEdit* box = controls_.textBox(field);
        // Compared in LF form, as the box holds it: with CR LF the texts would differ at each line
        // break, and setPlainText would needlessly reset the cursor and the box's undo history.
        const QString shown = toEditorText(sheet_.text(field, row));
        if (editorText(*box) != shown)
            box->setPlainText(shown);
        // A screen reader reads a field line by line, and a total wraps:
        // its description holds it whole.
        if (field != Field::EmployeeName)
            box->setAccessibleDescription(spokenText(shown.simplified()));
    }
    mirroring_ = false;
}

} // namespace ui
