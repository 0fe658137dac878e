#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Reads a PDF back through poppler-utils.

// What one poppler tool prints about the file; empty when it fails.
inline QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page texts as laid out, pages separated by form feeds.
inline QString pdfLayoutText(const QString& pdf) {
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The value of one line of pdfinfo, such as "Pages" or "Page size".
inline QString pdfInfo(const QString& pdf, const QString& key) {
    for (const QString& line : popplerOutput(QStringLiteral("pdfinfo"), {pdf}).split(u'\n')) {
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}
