/*
 * Puts a text on the window's title or on a control found by name, choosing the setter by the
 * widget's type.
 */
#include "ControlText.h"

#include "MainForm.h"

#include <QAbstractButton>
#include <QLabel>

namespace ui {

void setControlText(MainForm& form, const QString& name, const QString& text) {
    if (name == QLatin1String("MainForm")) {
        form.setWindowTitle(text);
        return;
    }
    setControlText(form.controls().control(name), text);
}

// A widget that is neither label nor button, or a null pointer, is left alone.
void setControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

} // namespace ui
