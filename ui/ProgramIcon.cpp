/*
 * Draws the SVG from the program's resources once for each of seven sizes and gathers the pictures
 * into one icon.
 */
#include "ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

QPixmap programPicture(QSize size) {
    QPixmap picture(size);
    // A new pixmap has undefined pixels, which would show wherever the drawing leaves gaps.
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/icons/servicelength.svg"));
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(programPicture({side, side}));
    return icon;
}

} // namespace ui
