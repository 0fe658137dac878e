#include "ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

QPixmap pictureFrom(QSvgRenderer& renderer, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QString svgPath() {
    return QStringLiteral(":/icons/servicelength.svg");
}

} // namespace

QPixmap programPicture(QSize size) {
    QSvgRenderer renderer(svgPath());
    return pictureFrom(renderer, size);
}

// One reading of the SVG serves every size: the icon is made before the
// window can show.
QIcon programIcon() {
    QSvgRenderer renderer(svgPath());
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pictureFrom(renderer, {side, side}));
    return icon;
}

} // namespace ui
