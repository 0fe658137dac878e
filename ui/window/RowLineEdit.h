#pragma once

#include "MarkStyles.h"

#include <QLineEdit>
#include <functional>
#include <optional>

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
    // Offered the clipboard's text on a paste by key or by the context menu;
    // true when it was taken as a whole, and the field itself then pastes nothing.
    std::function<bool(const QString&)> takePaste;

    // Shows a text the program wrote, past the input rule that typing obeys.
    void showText(const QString& text);

    // A border drawn over the field's own frame; nothing: the plain field.
    void setMark(std::optional<MarkKind> mark);
    std::optional<MarkKind> mark() const { return mark_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void forgetKeystrokes();
    void pasteClipboard();

    std::optional<MarkKind> mark_;
};

} // namespace ui
