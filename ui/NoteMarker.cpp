#include "NoteMarker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

const QColor noteColour(255, 255, 192);

} // namespace

NoteMarker::NoteMarker(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
    paintBackground();
}

// Every calculation refreshes all 30 markers after each row; a palette set
// anew costs far more than the calculation itself, so only a change repaints.
bool NoteMarker::showHasNote(bool hasNote) {
    if (hasNote == hasNote_)
        return false;
    hasNote_ = hasNote;
    paintBackground();
    return true;
}

void NoteMarker::paintBackground() {
    QPalette p = palette();
    p.setColor(QPalette::Window, hasNote_ ? noteColour : p.color(QPalette::Button));
    setPalette(p);
}

void NoteMarker::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

void NoteMarker::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && onClick) {
        onClick();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The background already tells whether there is a note, so the focus is a
// frame in the highlight colour rather than a change of colour.
void NoteMarker::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace ui
