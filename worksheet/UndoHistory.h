#pragma once

#include "FieldBehaviour.h"
#include "InputModes.h"
#include "Presentation.h"
#include "View.h"
#include "model/Worksheet.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace worksheet {

// Undo and redo as in a spreadsheet. One step is one field's edit, from the
// focus coming into the field to the focus leaving it, or one command, each
// with everything the program wrote because of it. A step keeps only the
// texts it changed, before and after, and the presentation when the step
// changed it. What changes between those points (the current-date command
// from a field's shortcut included) joins the step it falls in.
// How much an undo history keeps; past either bound the oldest steps go.
struct UndoLimits {
    std::size_t steps = 1000;
    std::size_t bytes = std::size_t(16) << 20;
};

class UndoHistory {
public:
    // Whether Undo and Redo would do anything, whenever that may have changed.
    using Offers = std::function<void(bool canUndo, bool canRedo)>;

    UndoHistory(model::Worksheet& sheet, FieldBehaviour& behaviour, InputModes& modes, View& view,
                UndoLimits limits = {});

    // Runs a command as one step of its own: what is pending before it
    // becomes a step first, and focus moves inside it split nothing.
    void record(const std::function<void()>& command);
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    void setOffers(Offers offers);
    // Told each time the worksheet has settled after a step: a field's edit
    // or a command has ended, or an undo or redo has put a step back.
    void setStepEnded(std::function<void()> stepEnded);

    // The worksheet as it stands is where the history begins: nothing to undo.
    void forget();

    std::size_t stepCount() const { return undoSteps_.size() + redoSteps_.size(); }
    // The memory the kept steps take, their texts included.
    std::size_t bytes() const { return bytes_; }

    static constexpr std::size_t slotCount = model::Worksheet::rowCount * 6 + 3;

private:
    struct Change {
        std::size_t slot;
        model::Text before;
        model::Text after;
    };
    struct Step {
        std::vector<Change> changes;
        std::optional<Presentation> presentationBefore;
        std::optional<Presentation> presentationAfter;
        std::size_t bytes = 0;
    };
    enum class Direction { Back, Forward };

    void textChanged(model::Field field, int row);
    // Takes the worksheet as it stands as the point the next step starts from.
    void settle();
    // Ends the pending step: a step is kept when it changed a text, or, for
    // a command, anything shown.
    void cut(bool command);
    void push(Step step);
    void takeStep(std::deque<Step>& from, std::deque<Step>& to, Direction direction);
    void apply(const Step& step, Direction direction);
    void put(const Presentation& presentation, bool sameLanguage);
    Presentation presentation() const;
    void offer();
    void dropOldest();

    model::Worksheet& sheet_;
    FieldBehaviour& behaviour_;
    InputModes& modes_;
    View& view_;
    UndoLimits limits_;
    Offers offers_;
    std::function<void()> stepEnded_;

    // Every text as the last cut left it, and the slots written since.
    std::array<model::Text, slotCount> settled_;
    std::bitset<slotCount> touched_;
    bool pendingChange_ = false;
    Presentation settledPresentation_;

    std::deque<Step> undoSteps_;
    std::deque<Step> redoSteps_;
    std::size_t bytes_ = 0;
    int commandDepth_ = 0;
    bool applying_ = false;
    bool lastOfferUndo_ = false;
    bool lastOfferRedo_ = false;
};

} // namespace worksheet
