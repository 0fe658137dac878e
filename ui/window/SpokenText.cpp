#include "SpokenText.h"

namespace ui {

namespace {

bool isCyrillic(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at).script() == QChar::Script_Cyrillic;
}

QChar cyrillicTwin(QChar latin) {
    switch (latin.unicode()) {
    case u'i':
        return QChar(u'\u0456');
    case u'I':
        return QChar(u'\u0406');
    case u'C':
        return QChar(u'\u0421');
    default:
        return latin;
    }
}

} // namespace

QString spokenText(const QString& caption) {
    QString spoken = caption;
    // Works in place, so a replaced letter counts as Cyrillic for the next: in "Вii" both are
    // replaced.
    for (qsizetype i = 0; i < spoken.size(); ++i) {
        const QChar twin = cyrillicTwin(spoken.at(i));
        if (twin != spoken.at(i) && (isCyrillic(spoken, i - 1) || isCyrillic(spoken, i + 1)))
            spoken[i] = twin;
    }
    return spoken;
}

} // namespace ui
