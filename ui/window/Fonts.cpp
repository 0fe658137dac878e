/*
 * Turns a FontSpec into a QFont: the face chooses a list of families, which Qt tries in order, and
 * a style hint to guide the substitute when none of them is installed. Size, weight, slant and
 * underline are then set alike for each face.
 */
#include "Fonts.h"

#include <QStringList>

namespace ui {

QFont makeFont(const FontSpec& wanted) {
    QFont font;
    switch (wanted.face) {
    case Face::MsSansSerif:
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
    // The size may be a fraction of a point, but must be above zero.
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

} // namespace ui
