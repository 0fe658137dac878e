#include "StoredNumber.h"

#include "SettingsText.h"
#include "model/ReadLeadingNumber.h"

#include <QRegularExpression>

namespace settings {

std::optional<model::Number> storedNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    // A long text would cost a long parse and is no value the program writes.
    if (text.size() > qsizetype(maxStoredValueLength))
        return std::nullopt;
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    return model::readLeadingNumber(trimmed.toStdU16String());
}

} // namespace settings
