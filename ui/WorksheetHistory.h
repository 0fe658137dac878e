#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"

#include <QString>
#include <QUndoStack>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ui {

// What an undo puts back: every text of the worksheet, the input mode,
// which of the totals group show, and the caption, with the language the
// caption and the totals were written in.
struct WorksheetState {
    std::array<model::PeriodRow, model::Worksheet::rowCount> rows;
    model::Text employeeName;
    model::Text calendarTotal;
    model::Text preferentialTotal;
    model::InputMode inputMode = model::InputMode::Period;
    std::vector<bool> totalsShown; // each control of the window's totals group, in its order
    QString caption;
    model::UiLanguage language = model::UiLanguage::Russian;

    friend bool operator==(const WorksheetState&, const WorksheetState&) = default;
};

// The undo and redo of the whole-worksheet commands, one step each. What was
// typed since the last command, undo or redo becomes a step of its own when
// the next one comes, so that undoing a command never throws it away.
class WorksheetHistory {
public:
    using Capture = std::function<WorksheetState()>;
    using Restore = std::function<void(const WorksheetState&)>;
    // Told whether a redo would bring a step back, whenever that may change.
    using OfferRedo = std::function<void(bool)>;

    WorksheetHistory(Capture capture, Restore restore, OfferRedo offerRedo)
        : capture_(std::move(capture)), restore_(std::move(restore)),
          offerRedo_(std::move(offerRedo)) {}

    // Runs the command at once, as ever, and keeps the worksheet before and
    // after it; a command that changed nothing leaves no step.
    void record(const std::function<void()>& command);
    void undo();
    void redo();
    // Anything else that changed what a step keeps (typing, a save's caption):
    // it ends the way forward, as in any editor. Compared only while a redo
    // is offered.
    void changed();

    QUndoStack& stack() { return stack_; }

private:
    // Keeps the typing since the worksheet was last settled; returns the state now.
    WorksheetState keepTyping();
    void push(WorksheetState before, WorksheetState after);
    void offerRedo();

    Capture capture_;
    Restore restore_;
    OfferRedo offerRedo_;
    bool redoOffered_ = false;
    QUndoStack stack_;
    // The worksheet as the last command, undo or redo left it.
    std::optional<WorksheetState> settled_;
};

} // namespace ui
