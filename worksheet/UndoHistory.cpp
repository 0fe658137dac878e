#include "UndoHistory.h"

#include <utility>

namespace worksheet {

using model::Field;

namespace {

constexpr std::size_t rowFields = 6; // StartDate to Note
constexpr std::size_t rowSlots = model::Worksheet::rowCount * rowFields;

std::size_t slotOf(Field field, int row) {
    const auto k = static_cast<std::size_t>(field);
    return model::isRowField(field) ? static_cast<std::size_t>(row) * rowFields + k
                                    : rowSlots + k - rowFields;
}

std::pair<Field, int> fieldOf(std::size_t slot) {
    if (slot < rowSlots)
        return {static_cast<Field>(slot % rowFields), static_cast<int>(slot / rowFields)};
    return {static_cast<Field>(slot - rowSlots + rowFields), 0};
}

// What a kept text takes from the heap, so that the byte bound is the real
// one: short texts live inside the string itself; longer ones take their
// capacity and its terminator, rounded up as the allocator does, with its
// header.
std::size_t textBytes(const model::Text& text) {
    if (text.capacity() <= model::Text().capacity())
        return 0;
    const std::size_t asked = (text.capacity() + 1) * sizeof(char16_t) + sizeof(std::size_t);
    return (asked + 15) / 16 * 16;
}

} // namespace

UndoHistory::UndoHistory(model::Worksheet& sheet, FieldBehaviour& behaviour, InputModes& modes,
                         View& view, UndoLimits limits)
    : sheet_(sheet), behaviour_(behaviour), modes_(modes), view_(view), limits_(limits) {
    sheet_.addObserver([this](Field field, int row) { textChanged(field, row); });
    const auto boundary = [this](Field, int) {
        if (commandDepth_ == 0 && !applying_)
            cut(false);
    };
    behaviour_.onFieldEntered = boundary;
    behaviour_.onFieldLeft = boundary;
    forget();
}

void UndoHistory::setOffers(Offers offers) {
    offers_ = std::move(offers);
    lastOfferUndo_ = canUndo();
    lastOfferRedo_ = canRedo();
    offers_(lastOfferUndo_, lastOfferRedo_);
}

void UndoHistory::setStepEnded(std::function<void()> stepEnded) {
    stepEnded_ = std::move(stepEnded);
}

bool UndoHistory::canUndo() const {
    return pendingChange_ || !undoSteps_.empty();
}

bool UndoHistory::canRedo() const {
    return !pendingChange_ && !redoSteps_.empty();
}

void UndoHistory::settle() {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const auto [field, row] = fieldOf(slot);
        settled_[slot] = sheet_.text(field, row);
    }
    touched_.reset();
    pendingChange_ = false;
    settledPresentation_ = presentation();
}

void UndoHistory::forget() {
    settle();
    undoSteps_.clear();
    redoSteps_.clear();
    bytes_ = 0;
    offer();
}

// The keystroke path: one bit, and one comparison per step.
void UndoHistory::textChanged(Field field, int row) {
    if (applying_)
        return;
    const std::size_t slot = slotOf(field, row);
    touched_.set(slot);
    if (!pendingChange_ && sheet_.text(field, row) != settled_[slot]) {
        pendingChange_ = true;
        offer();
    }
}

Presentation UndoHistory::presentation() const {
    const model::Options o = view_.options();
    return {o.inputMode, behaviour_.totalsShown(), view_.caption(), o.language,
            behaviour_.resultsStale()};
}

void UndoHistory::cut(bool command) {
    Step step;
    if (touched_.any()) {
        for (std::size_t slot = 0; slot < slotCount; ++slot) {
            if (!touched_[slot])
                continue;
            const auto [field, row] = fieldOf(slot);
            const model::Text& now = sheet_.text(field, row);
            if (now != settled_[slot]) {
                step.changes.push_back({slot, std::move(settled_[slot]), now});
                settled_[slot] = now;
            }
        }
        touched_.reset();
    }
    const bool hadPending = std::exchange(pendingChange_, false);
    Presentation now = presentation();
    if (now != settledPresentation_) {
        // A caption a save wrote, or results an option switch left stale,
        // on their own, are no step of the worksheet.
        const bool shownChanged = now.inputMode != settledPresentation_.inputMode ||
                                  now.totals != settledPresentation_.totals;
        if (!step.changes.empty() || command || shownChanged) {
            step.presentationBefore = std::move(settledPresentation_);
            step.presentationAfter = now;
        }
        settledPresentation_ = std::move(now);
    }
    if (!step.changes.empty() || step.presentationAfter)
        push(std::move(step));
    else if (hadPending)
        offer();
}

void UndoHistory::push(Step step) {
    step.changes.shrink_to_fit();
    step.bytes = sizeof(Step) + step.changes.capacity() * sizeof(Change);
    for (const Change& c : step.changes)
        step.bytes += textBytes(c.before) + textBytes(c.after);
    if (step.presentationAfter)
        step.bytes += textBytes(step.presentationBefore->caption) +
                      textBytes(step.presentationAfter->caption);
    for (const Step& dropped : redoSteps_)
        bytes_ -= dropped.bytes;
    redoSteps_.clear();
    bytes_ += step.bytes;
    undoSteps_.push_back(std::move(step));
    dropOldest();
    offer();
    if (stepEnded_)
        stepEnded_();
}

void UndoHistory::dropOldest() {
    while (undoSteps_.size() > 1 && (undoSteps_.size() > limits_.steps || bytes_ > limits_.bytes)) {
        bytes_ -= undoSteps_.front().bytes;
        undoSteps_.pop_front();
    }
}

void UndoHistory::record(const std::function<void()>& command) {
    if (commandDepth_ == 0)
        cut(false);
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    };
    {
        Depth inside(commandDepth_);
        command();
    }
    if (commandDepth_ == 0)
        cut(true);
}

void UndoHistory::undo() {
    takeStep(undoSteps_, redoSteps_, Direction::Back);
}

void UndoHistory::redo() {
    takeStep(redoSteps_, undoSteps_, Direction::Forward);
}

// What is pending becomes a step first: undone at once, or, typed after an
// undo, the end of the way forward.
void UndoHistory::takeStep(std::deque<Step>& from, std::deque<Step>& to, Direction direction) {
    cut(false);
    if (from.empty())
        return;
    Step step = std::move(from.back());
    from.pop_back();
    apply(step, direction);
    to.push_back(std::move(step));
    offer();
    if (stepEnded_)
        stepEnded_();
}

// The texts go back exactly as they were, results and totals included, so
// that no period error box shows and nothing is calculated under other
// options than the ones the step was made with.
void UndoHistory::apply(const Step& step, Direction direction) {
    const bool back = direction == Direction::Back;
    const std::optional<Presentation>& target =
        back ? step.presentationBefore : step.presentationAfter;
    applying_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{applying_};
    behaviour_.putBack([&] {
        if (target && target->inputMode != view_.options().inputMode)
            modes_.showMode(target->inputMode);
        for (const Change& c : step.changes) {
            const auto [field, row] = fieldOf(c.slot);
            sheet_.setText(field, row, back ? c.before : c.after);
        }
    });
    if (target)
        put(*target, target->language == view_.options().language);
    // A step that kept no presentation may still have put back or taken
    // away every result.
    behaviour_.putBackStale(target ? target->staleResults : behaviour_.resultsStale());
    // Whatever the putting back wrote besides (totals in another language).
    settle();
}

// Totals and a caption written in another language are not put back: the
// totals are summed again in the language in force.
void UndoHistory::put(const Presentation& target, bool sameLanguage) {
    if (!sameLanguage)
        behaviour_.calculation().refreshTotals();
    behaviour_.showTotals(target.totals);
    if (sameLanguage)
        view_.setCaption(target.caption);
}

void UndoHistory::offer() {
    const bool undo = canUndo();
    const bool redo = canRedo();
    if (!offers_ || (undo == lastOfferUndo_ && redo == lastOfferRedo_))
        return;
    lastOfferUndo_ = undo;
    lastOfferRedo_ = redo;
    offers_(undo, redo);
}

} // namespace worksheet
