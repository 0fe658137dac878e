#pragma once

#include <QAccessible>
#include <QLabel>
#include <functional>

namespace ui {

// A label that acts as a button or a link: once Tab has brought the focus
// there, Space and Enter press it, a frame shows the focus, and a screen
// reader is told what it is and may press it.
class PressableLabel : public QLabel {
public:
    PressableLabel(QWidget* parent, QAccessible::Role role);

    std::function<void()> onClick;
    QAccessible::Role accessibleRole() const { return role_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QAccessible::Role role_;
};

} // namespace ui
