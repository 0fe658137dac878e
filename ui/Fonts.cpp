/*
 * Turns a FontSpec into a QFont, naming free substitutes for faces that may not be installed.
 */
#include "Fonts.h"

#include <QStringList>

namespace ui {

QFont makeFont(const FontSpec& spec) {
    QFont font;
    switch (spec.face) {
    case Face::MsSansSerif:
        // Qt tries the families in order; the style hint guides its choice if none of them is
        // found.
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        break;
    case Face::MsSerif:
        font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                          QStringLiteral("DejaVu Serif")});
        font.setStyleHint(QFont::Serif);
        break;
    case Face::CourierNew:
        font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("DejaVu Sans Mono")});
        font.setStyleHint(QFont::Monospace);
        break;
    }
    // The floating-point setter keeps sizes such as 8.25 that an integer size would lose.
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace ui
