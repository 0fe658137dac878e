#pragma once

#include "EntryMarking.h"
#include "StaleResults.h"
#include "View.h"
#include "ViewCalculationHost.h"
#include "calc/Calculation.h"
#include "model/Worksheet.h"

#include <functional>
#include <optional>
#include <span>

namespace worksheet {

enum class DateField { None, Start, End };

// What writeRows does once every text is in place.
enum class AfterWriting {
    CalculateEachRow, // each written row once, in list order
    LeaveToCaller,    // nothing: the caller runs the recalculation pass next
};

// How the row fields react to typing and focus: the automatic focus moves,
// the current-date shortcut, the current row, and when a row is recalculated.
// It watches the worksheet, so a text written by the program is handled like
// a typed one.
class FieldBehaviour {
public:
    FieldBehaviour(model::Worksheet& sheet, View& view);

    // Any field of the worksheet, the name and the totals included; only
    // the row fields have rules of their own.
    void focusGained(model::Field field, int row);
    void focusLost(model::Field field, int row);
    // Told after the rules of a field's focus have run, including all they
    // wrote: where one field's edit begins and ends.
    std::function<void(model::Field, int row)> onFieldEntered;
    std::function<void(model::Field, int row)> onFieldLeft;

    // Writes whole rows, the way a row command moves them, a file is opened or
    // a restore puts a worksheet back: each text goes through the change
    // handling (focus moves, shortcut scan), but no written row is calculated
    // until every row of the list has its texts. Then, by default, each is
    // calculated once, in list order, with the totals refreshed. Pass all rows
    // of one step in one call, e.g.
    //     std::vector<model::RowWrite> writes{{3, row3Texts}, {4, {}}};
    //     behaviour.writeRows(writes);
    //     behaviour.writeRows(allThirty, AfterWriting::LeaveToCaller);
    //     behaviour.recalculateAll();
    void writeRows(std::span<const model::RowWrite> writes,
                   AfterWriting after = AfterWriting::CalculateEachRow);

    // Writes texts exactly as given, as an undo puts a worksheet back: no
    // change or focus-lost rule runs (no focus move, no shortcut, no
    // calculation), then
    // the overlap marks and note markers follow the rows.
    void putBack(const std::function<void()>& writes);

    // Command3, TekData, Ctrl+D and the shortcut characters.
    void currentDateCommand();
    // Every row and both totals, then the note markers.
    void recalculateAll();
    void refreshNoteMarkers();

    // The row that commands act on: the last row with the focus, row 0 before any.
    int currentRow() const { return currentRow_.value_or(0); }

    calc::Calculation& calculation() { return calculation_; }
    const EntryMarking& entryMarking() const { return entryMarking_; }

    const TotalsShown& totalsShown() const { return totalsShown_; }
    void showTotals(const TotalsShown& shown);
    // The interface language has just been switched, which leaves both totals
    // at their empty text. The report prints them: once totals are shown in
    // period entry, they are summed again from the rows at once.
    void languageSwitched();

    // dayout, kof05 or the enterprise type has just been switched.
    void optionSwitched() { stale_.optionSwitched(view_.options()); }
    // Every row has just been calculated under the options in force.
    void allRowsCalculated() { stale_.allRowsCalculated(view_.options()); }
    bool resultsStale() const { return stale_.stale(); }
    void putBackStale(bool stale) { stale_.putBack(stale, view_.options()); }

private:
    void textChanged(model::Field field, int row);
    void scanForShortcut(model::Field field, int row);

    model::Worksheet& sheet_;
    View& view_;
    // Watches the texts before the rules below do, so that a mark shows
    // before a focus move or a calculation's message box.
    EntryMarking entryMarking_{sheet_, view_};
    ViewCalculationHost host_{view_, [this] { showTotals(TotalsShown::all()); },
                              [this] {
                                  // Putting back only checks the overlaps; it calculates nothing.
                                  if (!puttingBack_)
                                      stale_.rowsCalculated(view_.options());
                              }};
    calc::Calculation calculation_{sheet_, host_};
    std::optional<int> currentRow_;
    DateField currentDateField_ = DateField::None;
    TotalsShown totalsShown_; // the window starts with every total hidden
    bool puttingBack_ = false;
    StaleResults stale_{sheet_, [this](bool stale) { view_.showStaleResults(stale); }};
};

} // namespace worksheet
