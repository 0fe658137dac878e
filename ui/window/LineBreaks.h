#pragma once

#include "model/Text.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

namespace ui {

// Multi-line texts (the name, the totals, the notes) keep CR LF line breaks in
// the worksheet; Qt's text fields work with LF.
inline QString toEditorText(const model::Text& text) {
    return QString::fromStdU16String(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline model::Text fromEditorText(const QString& text) {
    return QString(text).replace(u'\n', QStringLiteral("\r\n")).toStdU16String();
}

// The text of a box as typed, with LF line breaks. toPlainText() would turn
// each no-break space into a blank.
inline QString editorText(const QPlainTextEdit& box) {
    return box.document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

} // namespace ui
