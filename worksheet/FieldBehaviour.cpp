/*
 * Turns text changes and focus events into focus moves, the current-date shortcut and
 * calculations. Texts arrive through the worksheet's observer and focus through focusGained and
 * focusLost; both lead to the one calculation object, whose rows writeRows holds while it works.
 * The focus events also leave behind the row and the date field that currentDateCommand writes to.
 * While puttingBack_ is set, the change and focus-lost rules stay silent, so restored texts stand
 * as given.
 */
#include "FieldBehaviour.h"

#include "model/Characters.h"
#include "model/DateText.h"

namespace worksheet {

using model::Field;

namespace {

constexpr int lastRow = model::Worksheet::rowCount - 1;
constexpr std::size_t fullCoefficientLength = 4;

// The last two are the Cyrillic letter that shares its key with D in the Russian layout, so the
// shortcut works without switching the keyboard.
bool isCurrentDateShortcut(char16_t c) {
    return c == u' ' || c == u'd' || c == u'D' || c == u'\u0412' || c == u'\u0432';
}

} // namespace

FieldBehaviour::FieldBehaviour(model::Worksheet& sheet, View& view) : sheet_(sheet), view_(view) {
    sheet_.addObserver([this](Field field, int row) { textChanged(field, row); });
}

void FieldBehaviour::textChanged(Field field, int row) {
    if (puttingBack_)
        return;
    const model::Text& text = sheet_.text(field, row);
    switch (field) {
    case Field::StartDate:
        if (model::isCompleteDate(text))
            view_.setFocus(Field::EndDate, row);
        scanForShortcut(field, row);
        break;
    case Field::EndDate:
        if (model::isCompleteDate(text) && row < lastRow)
            view_.setFocus(Field::StartDate, row + 1);
        scanForShortcut(field, row);
        break;
    case Field::Coefficient:
        // Four characters, as in 1.25, fill the field and send the focus to the next row; in the
        // last row it stays. A shorter coefficient such as 1.5 moves nothing but is still
        // calculated below.
        if (model::characterCount(text) == fullCoefficientLength && row < lastRow)
            view_.setFocus(Field::StartDate, row + 1);
        calculation_.calculateRow(row);
        break;
    default:
        break;
    }
}

// Looks at the characters the field had when the scan began; the command
// rewrites the field, so later positions are read from its present text.
void FieldBehaviour::scanForShortcut(Field field, int row) {
    // The length is fixed here because the command replaces the text. With d5, position 0 puts
    // today's date in the focused field, and position 1 is then read from the text now present,
    // which may also be shorter.
    const std::size_t length = sheet_.text(field, row).size();
    for (std::size_t p = 0; p < length; ++p) {
        const model::Text& present = sheet_.text(field, row);
        if (p < present.size() && isCurrentDateShortcut(present[p]))
            currentDateCommand();
    }
}

void FieldBehaviour::focusGained(Field field, int row) {
    if (model::isRowField(field))
        currentRow_ = row;
    // Other fields leave the remembered date field alone. After a start date in row 2 and then the
    // coefficient in row 5, the current-date command writes the start date of row 5.
    if (field == Field::StartDate)
        currentDateField_ = DateField::Start;
    else if (field == Field::EndDate)
        currentDateField_ = DateField::End;
    if (onFieldEntered)
        onFieldEntered(field, row);
}

void FieldBehaviour::focusLost(Field field, int row) {
    // Returning here also keeps onFieldLeft quiet, so a focus lost during a restore does not count
    // as the end of an edit.
    if (puttingBack_)
        return;
    switch (field) {
    case Field::StartDate:
    case Field::EndDate:
    case Field::Coefficient:
        calculation_.calculateRow(row);
        break;
    case Field::PreferentialResult:
        calculation_.refreshPreferentialTotal(row);
        break;
    default:
        break;
    }
    if (onFieldLeft)
        onFieldLeft(field, row);
}

void FieldBehaviour::putBack(const std::function<void()>& writes) {
    puttingBack_ = true;
    // Clears the flag on every way out, an exception included, and only after the overlap check
    // and the note markers. The calculation host reads the flag too, so that check is not taken
    // for a calculation of the rows.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{puttingBack_};
    writes();
    calculation_.checkOverlaps();
    refreshNoteMarkers();
}

void FieldBehaviour::languageSwitched() {
    if (view_.options().inputMode == model::InputMode::Period && totalsShown_.calendar)
        calculation_.refreshTotals();
}

void FieldBehaviour::showTotals(const TotalsShown& shown) {
    if (shown == totalsShown_)
        return;
    totalsShown_ = shown;
    view_.showTotals(shown);
}

void FieldBehaviour::writeRows(std::span<const model::RowWrite> writes, AfterWriting after) {
    // Held from the first write on: a half-written row, a new start date
    // beside the old end date, would look like a reversed period.
    for (const model::RowWrite& w : writes)
        calculation_.holdRow(w.row);
    for (const model::RowWrite& w : writes) {
        sheet_.setText(Field::StartDate, w.row, w.texts.startDate);
        sheet_.setText(Field::EndDate, w.row, w.texts.endDate);
        sheet_.setText(Field::Coefficient, w.row, w.texts.coefficient);
        sheet_.setText(Field::Note, w.row, w.texts.note);
    }
    // Released together after the last text. A complete end date in row 3 moves the focus to row
    // 4, and a calculation set off there could otherwise meet texts not yet written.
    for (const model::RowWrite& w : writes)
        calculation_.releaseRow(w.row);
    if (after == AfterWriting::CalculateEachRow) {
        calculation_.inOnePass([&] {
            for (const model::RowWrite& w : writes)
                calculation_.calculateRow(w.row);
        });
    }
}

void FieldBehaviour::currentDateCommand() {
    // Taken now: the focus moves caused by the write must not redirect it.
    const int row = currentRow();
    // Before any date field has had the focus the target is None: no text is written, but all rows
    // are still recalculated.
    const DateField target = currentDateField_;
    if (target == DateField::Start)
        sheet_.setText(Field::StartDate, row, view_.today());
    else if (target == DateField::End)
        sheet_.setText(Field::EndDate, row, view_.today());
    recalculateAll();
}

void FieldBehaviour::recalculateAll() {
    calculation_.recalculateAll();
    refreshNoteMarkers();
    allRowsCalculated();
}

void FieldBehaviour::refreshNoteMarkers() {
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        view_.setNoteMarker(i, !sheet_.row(i).note.empty());
}

} // namespace worksheet
