#pragma once

#include "model/Characters.h"
#include "worksheet/FieldBehaviour.h"
#include "worksheet/View.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

// The screen as the behaviour sees it: a focus that moves like the toolkit's
// (loss of the old field, then gain of the new one), and a keyboard that types
// into whichever field has the focus.
class FakeView : public worksheet::View {
public:
    using FieldRef = std::pair<model::Field, int>;

    model::Options current;
    model::Text todayText = u"19.12.2026";
    int periodErrors = 0;
    std::vector<bool> markers = std::vector<bool>(model::Worksheet::rowCount, false);
    std::optional<FieldRef> focused;

    void attach(model::Worksheet& sheet, worksheet::FieldBehaviour& behaviour) {
        sheet_ = &sheet;
        behaviour_ = &behaviour;
    }

    model::Options options() const override { return current; }
    void setFocus(model::Field field, int row) override {
        if (focused)
            behaviour_->focusLost(focused->first, focused->second);
        focused = FieldRef{field, row};
        behaviour_->focusGained(field, row);
    }
    void showPeriodError(int) override { ++periodErrors; }
    void setNoteMarker(int row, bool hasNote) override {
        markers[static_cast<std::size_t>(row)] = hasNote;
    }
    model::Text today() const override { return todayText; }
    // The overlap check is the calculation's, tested on its own host.
    void showOverlaps(const calc::Overlaps& found) override { overlaps = found; }
    calc::Overlaps overlaps;
    void showStaleResults(bool stale) override { staleShown = stale; }
    bool staleShown = false;
    void showEntryMarks(int row, const calc::RowEntryMarks& marks) override {
        entryMarks[static_cast<std::size_t>(row)] = marks;
        ++entryMarksShown;
    }
    void showFirstMarkedRow(std::optional<int> row) override { firstMarkedRow = row; }
    std::array<calc::RowEntryMarks, model::Worksheet::rowCount> entryMarks;
    int entryMarksShown = 0;
    std::optional<int> firstMarkedRow;
    model::Text captionText;

    void showTotals(const worksheet::TotalsShown& shown) override { totals_ = shown; }
    void setPeriodEntryShown(bool shown) override { periodEntryShown_ = shown; }
    void setFileCommandsEnabled(bool enabled) override { fileCommandsEnabled_ = enabled; }
    void markInputMode(model::InputMode mode) override { current.inputMode = mode; }
    void setCaption(const model::Text& text) override { captionText = text; }
    model::Text caption() const override { return captionText; }

    // What the behaviour last set; asking about a state it never set fails
    // the test, since no default can stand for a missing call.
    // Every part of the totals group in view.
    bool totalsGroupVisible() const {
        if (!totals_)
            ADD_FAILURE() << "totals group was never set";
        return totals_ == worksheet::TotalsShown::all();
    }
    const std::optional<worksheet::TotalsShown>& totals() const { return totals_; }
    bool periodEntryShown() const { return lastSet(periodEntryShown_, "period entry"); }
    bool fileCommandsEnabled() const { return lastSet(fileCommandsEnabled_, "file commands"); }

    // Each key goes to the field that has the focus when it is pressed; a
    // field at its length limit takes no more, as a line edit does. A key is
    // one character, a surrogate pair included.
    void typeKeys(model::TextView keys) {
        for (model::TextView rest = keys; !rest.empty();) {
            const model::TextView key = model::characters(rest, 0, 1);
            rest.remove_prefix(key.size());
            auto [field, row] = *focused;
            model::Text text = sheet_->text(field, row);
            if (auto limit = model::lengthLimit(field);
                limit && model::characterCount(text) >= *limit)
                continue;
            sheet_->setText(field, row, text + model::Text(key));
        }
    }

    // The focus goes out of the worksheet's fields (to a button, say).
    void leaveField() {
        if (focused)
            behaviour_->focusLost(focused->first, focused->second);
        focused.reset();
    }

    // Types over the whole text of the focused field: the first key replaces
    // it (no change when it is the same text), the others are added.
    void typeOver(model::TextView keys) {
        auto [field, row] = *focused;
        if (sheet_->text(field, row) != keys.substr(0, 1))
            sheet_->setText(field, row, model::Text(keys.substr(0, 1)));
        typeKeys(keys.substr(1));
    }

private:
    static bool lastSet(std::optional<bool> state, const char* what) {
        if (!state) {
            ADD_FAILURE() << what << " was never set";
            return false;
        }
        return *state;
    }

    std::optional<worksheet::TotalsShown> totals_;
    std::optional<bool> periodEntryShown_;
    std::optional<bool> fileCommandsEnabled_;
    model::Worksheet* sheet_ = nullptr;
    worksheet::FieldBehaviour* behaviour_ = nullptr;
};

// A worksheet with the field behaviour on the fake screen.
struct WiredBehaviour {
    WiredBehaviour() { view.attach(sheet, behaviour); }

    model::Worksheet sheet;
    FakeView view;
    worksheet::FieldBehaviour behaviour{sheet, view};
};

class BehaviourFixture : public ::testing::Test, protected WiredBehaviour {
protected:
    bool focusIs(model::Field field, int row) const {
        return view.focused == FakeView::FieldRef{field, row};
    }
};
