/*
 * Lets text through to the leading-number reader only if all of it, apart from outer spaces, is a
 * number.
 */
#include "StoredNumber.h"

#include "model/ReadLeadingNumber.h"

#include <QRegularExpression>

namespace ui {

std::optional<model::Number> storedNumber(const QString& text) {
    // "12", "-.5" and "3.e2" pass; "12abc", "1,5" and an empty text give nothing.
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    return model::readLeadingNumber(trimmed.toStdU16String());
}

} // namespace ui
