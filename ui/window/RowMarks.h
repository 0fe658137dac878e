#pragma once

#include "FormControls.h"
#include "RowSpeech.h"
#include "Twips.h"
#include "calc/EntryMarks.h"
#include "calc/Overlaps.h"
#include "model/Options.h"
#include "model/Worksheet.h"
#include "worksheet/EntryMarking.h"

#include <QString>
#include <functional>
#include <optional>

namespace ui {

// The marks the rows show and the panel lines under the buttons: the
// overlapping rows, the dates and coefficients that look mistyped, the
// results that no longer follow the options; and what a screen reader is
// told of them.
class RowMarks {
public:
    RowMarks(const FormControls& controls, const Twips& twips, const model::Worksheet& sheet,
             std::function<model::Options()> options);

    void showOverlaps(const calc::Overlaps& overlaps);
    // Marks the overlapping rows again, in the language in force.
    void refreshOverlapMarks();
    void showStaleResults(bool stale);
    void showEntryMarks(int row, const calc::RowEntryMarks& marks);
    void showFirstMarkedRow(std::optional<int> row);
    // Every row's entry marks and the panel line again, in the language and
    // input mode in force.
    void refreshEntryMarks(const worksheet::EntryMarking& marking);
    // The panel line under the buttons: the overlaps and stale results, as
    // period entry has them.
    void showPanelLine();

    RowSpeech& speech() { return speech_; }

private:
    model::Options options() const { return options_(); }
    // Only rows whose mark changes are touched, unless the language changed.
    void showOverlapMarks(bool languageChanged);
    void markOverlap(int row, std::optional<int> otherRow);
    // The row's results and overlap as a screen reader is told them.
    QString spokenRowText(int row) const;
    // What an entry field of a row describes: its mark and its row.
    QString spokenFieldText(model::Field field, int row) const;

    const FormControls& controls_;
    const Twips& twips_;
    const model::Worksheet& sheet_;
    std::function<model::Options()> options_;
    calc::Overlaps overlaps_;      // as the last calculation found them
    calc::Overlaps shownOverlaps_; // as the result fields show them
    bool staleResults_ = false;
    RowSpeech speech_;
};

} // namespace ui
