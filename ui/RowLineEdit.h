#pragma once

#include <QLineEdit>
#include <functional>

namespace ui {

// A line edit that reports the focus coming into it, whatever brought it, and
// the focus moving out of it within the window. Focus taken away by a message
// box, a menu or the menu bar is not a move: reacting to it would calculate
// again behind every box. Focus that the program moved while a box was up
// arrives later, when the window is active again, and must still count.
class RowLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    std::function<void()> onFocusGained;
    std::function<void()> onFocusLost;

    // Shows a text the program wrote, past the input rule that typing obeys.
    void showText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void forgetKeystrokes();
};

} // namespace ui
