#include "ProgramIcon.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// Drawn from the SVG at build time: the Windows build has no SVG renderer.
constexpr int sides[] = {16, 24, 32, 48, 64, 128, 256};

QString pngPath(int side) {
    return QStringLiteral(":/icons/servicelength-%1.png").arg(side);
}

} // namespace

// The smallest drawing at least as large, scaled down smoothly.
QPixmap programPicture(QSize size) {
    const int want = std::max(size.width(), size.height());
    int side = sides[std::size(sides) - 1];
    for (int s : sides) {
        if (s >= want) {
            side = s;
            break;
        }
    }
    return QPixmap(pngPath(side)).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon programIcon() {
    QIcon icon;
    for (int side : sides)
        icon.addFile(pngPath(side), {side, side});
    return icon;
}

} // namespace ui
