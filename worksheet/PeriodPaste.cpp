/*
 * Puts pasted periods into the rows from the current one down. The question about filled rows is
 * asked at most once and before anything is written, so Cancel leaves the worksheet as it was. The
 * writes then go to writeRows in one call.
 */
#include "PeriodPaste.h"

#include <vector>

namespace worksheet {

namespace {

bool isFilled(const model::PeriodRow& row) {
    return !(row.startDate.empty() && row.endDate.empty() && row.coefficient.empty() &&
             row.note.empty());
}

} // namespace

void PeriodPaste::paste(model::TextView text) {
    const PastedLines read = readPastedPeriods(text);
    const int first = behaviour_.currentRow();
    // With five periods and three rows left, the question looks at those three rows only.
    const int reach =
        std::min<int>(static_cast<int>(read.periods.size()), model::Worksheet::rowCount - first);
    bool replace = true;
    for (int row = first; row < first + reach; ++row) {
        if (!isFilled(sheet_.row(row)))
            continue;
        const Replace answer = window_.askReplaceFilledRows();
        if (answer == Replace::Cancel)
            return;
        replace = answer == Replace::Yes;
        break;
    }

    std::vector<model::RowWrite> writes;
    auto period = read.periods.begin();
    for (int row = first; row < model::Worksheet::rowCount && period != read.periods.end(); ++row) {
        // The period is not used up here and goes to the next empty row, which may lie beyond
        // reach.
        if (!replace && isFilled(sheet_.row(row)))
            continue;
        // The note stays empty, so a replaced row loses its old one and the note markers need the
        // refresh below.
        model::PeriodRow texts;
        texts.startDate = period->startDate;
        texts.endDate = period->endDate;
        texts.coefficient = period->coefficient;
        writes.push_back({row, std::move(texts)});
        ++period;
    }
    behaviour_.writeRows(writes);
    behaviour_.refreshNoteMarkers();

    const Count count{static_cast<int>(writes.size()), read.skipped,
                      static_cast<int>(read.periods.end() - period)};
    if (count.skipped > 0 || count.didNotFit > 0 || count.pasted == 0)
        window_.tellCount(count);
}

} // namespace worksheet
