#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace ui {

// HelpFrm: the fixed help text, not modal and without a parent, so that it
// can stay open after the main window has closed. It destroys itself when
// closed.
class HelpWindow : public QWidget {
public:
    HelpWindow();

    // Shows the one help window, opening it if none is open.
    static HelpWindow& showOne();

    QPlainTextEdit* text() const { return text_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* text_;
};

} // namespace ui
