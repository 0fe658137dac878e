#include "HelpText.h"

#include <QFile>

namespace ui {

QString helpText() {
    QFile file(QStringLiteral(":/help/HelpText.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The resource keeps the lines as the repository stores them, with line feeds.
    return QString::fromUtf8(file.readAll()).replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace ui
