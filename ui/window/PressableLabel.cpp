#include "PressableLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace ui {

namespace {

class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(PressableLabel* label)
        : QAccessibleWidget(label, label->accessibleRole()) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return label()->text();
        return own;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // Pressed once the request has been answered: a press may open a modal
    // window, which would hold the screen reader's request until it closes.
    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QPointer<PressableLabel> pressed(label());
        QMetaObject::invokeMethod(
            pressed,
            [pressed] {
                if (pressed && pressed->onClick)
                    pressed->onClick();
            },
            Qt::QueuedConnection);
    }

private:
    PressableLabel* label() const { return static_cast<PressableLabel*>(widget()); }
};

QAccessibleInterface* pressableAccessible(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<PressableLabel*>(object))
        return new PressableAccessible(label);
    return nullptr;
}

} // namespace

PressableLabel::PressableLabel(QWidget* parent, QAccessible::Role role)
    : QLabel(parent), role_(role) {
    static const bool installed = (QAccessible::installFactory(pressableAccessible), true);
    Q_UNUSED(installed);
}

void PressableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && onClick) {
        onClick();
        return;
    }
    QLabel::keyPressEvent(event);
}

// A frame in the highlight colour: a change of colour would be lost on a
// label whose background says something of its own.
void PressableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace ui
