/*
 * Keeps undo steps as pairs of whole worksheet states, taken before and after a command. Typing is
 * not recorded as it happens: settled_ holds the state the last command, undo or redo left, and
 * the next one first pushes the difference as a step of its own. Each of them then captures a new
 * settled state and decides whether redo is on offer.
 */
#include "WorksheetHistory.h"

namespace ui {

namespace {

// The command has run by the time the step is pushed, so the first redo,
// which QUndoStack makes at once, has nothing to do.
class CommandStep : public QUndoCommand {
public:
    CommandStep(WorksheetState before, WorksheetState after,
                const WorksheetHistory::Restore& restore)
        : before_(std::move(before)), after_(std::move(after)), restore_(restore) {}

    void undo() override { restore_(before_); }
    void redo() override {
        // The first call only sets the flag; later calls restore.
        if (std::exchange(done_, true))
            restore_(after_);
    }

private:
    WorksheetState before_;
    WorksheetState after_;
    // Refers to the history's own function, so a step must not outlive the history.
    const WorksheetHistory::Restore& restore_;
    bool done_ = false;
};

} // namespace

void WorksheetHistory::push(WorksheetState before, WorksheetState after) {
    // Equal states make no step, since a push would also drop the steps waiting for redo.
    if (before != after)
        stack_.push(new CommandStep(std::move(before), std::move(after), restore_));
}

WorksheetState WorksheetHistory::keepTyping() {
    WorksheetState now = capture_();
    // Before the first command nothing is settled, so earlier typing gets no step. Emptying
    // settled_ keeps the same typing from being pushed twice.
    if (settled_)
        push(*std::exchange(settled_, std::nullopt), now);
    return now;
}

void WorksheetHistory::record(const std::function<void()>& command) {
    WorksheetState before = keepTyping();
    command();
    settled_ = capture_();
    push(std::move(before), *settled_);
    offerRedo();
}

void WorksheetHistory::undo() {
    // Fresh typing becomes the top step, so this undo takes back the typing and not the command
    // before it.
    keepTyping();
    stack_.undo();
    settled_ = capture_();
    offerRedo();
}

void WorksheetHistory::redo() {
    // If something was typed, the step pushed here drops the redo steps and the redo below does
    // nothing.
    keepTyping();
    stack_.redo();
    settled_ = capture_();
    offerRedo();
}

void WorksheetHistory::changed() {
    // A change can only withdraw the offer, so the state is not captured while there is none.
    if (redoOffered_)
        offerRedo();
}

void WorksheetHistory::offerRedo() {
    redoOffered_ = stack_.canRedo() && settled_ && capture_() == *settled_;
    offerRedo_(redoOffered_);
}

} // namespace ui
