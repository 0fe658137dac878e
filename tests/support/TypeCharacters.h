#pragma once

#include <QString>
#include <QTest>

// Keys as a keyboard sends them: one event per character with its text, so
// that Cyrillic letters and characters outside the Basic Multilingual Plane
// arrive whole (QTest::keyClicks handles Latin-1 only).
inline void typeCharacters(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, units),
                            Qt::NoModifier);
        i += units;
    }
}
