/*
 * Turns a text box's focus events into two callbacks by means of an event filter that the box owns
 * as its child.
 */
#include "TextBoxFocus.h"

#include "FocusMove.h"

#include <QFocusEvent>
#include <QPlainTextEdit>

namespace ui {

namespace {

class FocusReport : public QObject {
public:
    FocusReport(QPlainTextEdit* box, std::function<void()> gained, std::function<void()> lost)
        : QObject(box), box_(box), gained_(std::move(gained)), lost_(std::move(lost)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            gained_();
        } else if (event->type() == QEvent::FocusOut &&
                   isMoveInsideWindow(static_cast<QFocusEvent*>(event)->reason())) {
            // The history goes before lost_() runs, so the callback already finds the box without
            // undo steps.
            box_->document()->clearUndoRedoStacks();
            lost_();
        }
        // The event is only watched; the box still has to handle it for its cursor.
        return false;
    }

private:
    QPlainTextEdit* box_;
    std::function<void()> gained_;
    std::function<void()> lost_;
};

} // namespace

void reportFocus(QPlainTextEdit* box, std::function<void()> gained, std::function<void()> lost) {
    box->installEventFilter(new FocusReport(box, std::move(gained), std::move(lost)));
}

} // namespace ui
