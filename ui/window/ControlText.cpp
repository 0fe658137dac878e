#include "ControlText.h"

#include "FormControls.h"
#include "SpokenText.h"

#include <QAbstractButton>
#include <QLabel>

namespace ui {

void setControlText(const FormControls& controls, const QString& name, const QString& text) {
    if (name == QLatin1String("MainForm")) {
        controls.window().setWindowTitle(text);
        return;
    }
    setControlText(controls.control(name), text);
}

void setControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->setAccessibleName(spokenText(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

} // namespace ui
