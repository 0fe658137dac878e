#include "NoteMarker.h"

#include <QMouseEvent>

namespace ui {

namespace {

const QColor noteColour(255, 255, 192);

} // namespace

NoteMarker::NoteMarker(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    showHasNote(false);
}

void NoteMarker::showHasNote(bool hasNote) {
    hasNote_ = hasNote;
    QPalette p = palette();
    p.setColor(QPalette::Window, hasNote ? noteColour : p.color(QPalette::Button));
    setPalette(p);
}

void NoteMarker::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

} // namespace ui
