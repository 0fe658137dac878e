/*
 * Sets the caption of a label or button; a label also gets the spoken form of the text as its
 * accessible name.
 */
#include "ControlText.h"

#include "SpokenText.h"

#include <QAbstractButton>
#include <QLabel>

namespace ui {

void setControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->setAccessibleName(spokenText(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

} // namespace ui
