#pragma once

#include <QLineEdit>
#include <functional>

namespace ui {

// A line edit that reports the focus moving in and out of it within the
// window. Focus taken away by a message box, a menu or another window is not
// a move: reacting to it would calculate again behind every box.
class RowLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    std::function<void()> onFocusGained;
    std::function<void()> onFocusLost;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace ui
