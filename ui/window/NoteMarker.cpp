#include "NoteMarker.h"

#include <QMouseEvent>

namespace ui {

namespace {

const QColor noteColour(255, 255, 192);

} // namespace

NoteMarker::NoteMarker(QWidget* parent) : PressableLabel(parent, QAccessible::Button) {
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

} // namespace ui
