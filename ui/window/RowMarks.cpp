/*
 * Puts marks, tooltips and spoken descriptions on the row fields and fills the two warning lines
 * of the panel. Entry marks go to the dates and the coefficient, overlap marks to the two result
 * fields. Each change is also reported to speech_, which calls back here for the words of a row or
 * field. Overlaps are held twice, as calculated and as shown, so that a new check can leave alone
 * the rows that stay the same. The options are asked for at each use, so a new language or input
 * mode reaches the fields when the refresh methods run.
 */
#include "RowMarks.h"

#include "Composition.h"
#include "MarkStyles.h"
#include "RowLineEdit.h"
#include "SpokenText.h"
#include "ui/language/InterfaceLanguage.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace ui {

using model::Field;

namespace {

const QColor overlapColour(255, 190, 170);

} // namespace

// speech_ is the last member declared, so the references and options_ that its callbacks read are
// initialised before it. The callbacks capture this object, which therefore has to stay at its
// address.
RowMarks::RowMarks(const FormControls& controls, const Twips& twips, const model::Worksheet& sheet,
                   std::function<model::Options()> options)
    : controls_(controls), twips_(twips), sheet_(sheet), options_(std::move(options)),
      speech_(RowSpeech::Sources{
          controls,
          {static_cast<QLabel*>(controls.panel(Panel::OverlapWarning)),
           static_cast<QLabel*>(controls.panel(Panel::EntryWarning))},
          [this] { return options_().language; },
          [this] { return options_().inputMode == model::InputMode::Period; },
          [this](int row) { return spokenRowText(row); },
          [this](Field field, int row) { return spokenFieldText(field, row); }}) {}

// Only period entry shows the marks; the worksheet keeps them in either mode.
void RowMarks::showEntryMarks(int row, const calc::RowEntryMarks& marks) {
    const model::Options o = options();
    const bool periodEntry = o.inputMode == model::InputMode::Period;
    const std::pair<Field, const calc::EntryMark&> entries[] = {
        {Field::StartDate, marks.startDate},
        {Field::EndDate, marks.endDate},
        {Field::Coefficient, marks.coefficient},
    };
    for (const auto& [entry, mark] : entries) {
        RowLineEdit* field = controls_.rowField(entry, row);
        // A field without a mark gets its column's tip back, so the words of an earlier mark do
        // not linger in the tooltip.
        if (!periodEntry || !mark) {
            field->setMark(std::nullopt);
            field->setToolTip(columnTip(entry, o.language));
            continue;
        }
        field->setMark(MarkKind::Mistyped);
        const QString text = QString::fromStdU16String(calc::entryMarkText(mark, o.language));
        field->setToolTip(text);
    }
    // This comes after the fields are set, because spokenFieldText() reads the mark and its words
    // back from the field.
    speech_.rowChanged(row);
}

void RowMarks::showFirstMarkedRow(std::optional<int> firstMarked) {
    const model::Options o = options();
    const std::optional<int> row =
        o.inputMode == model::InputMode::Period ? firstMarked : std::nullopt;
    auto* line = static_cast<QLabel*>(controls_.panel(Panel::EntryWarning));
    if (row) {
        const QString text = QString::fromStdU16String(calc::checkRowText(*row, o.language));
        line->setText(text);
        line->setAccessibleName(spokenText(text));
    }
    // Without a marked row the old text stays in the label and only its visibility changes.
    // RowSpeech treats a hidden line as empty.
    line->setVisible(row.has_value());
    speech_.panelLineChanged();
}

void RowMarks::refreshEntryMarks(const worksheet::EntryMarking& marking) {
    // Unmarked rows are visited too, so that leaving period entry clears their marks and a new
    // language reaches their tips.
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        showEntryMarks(row, marking.marks(row));
    showFirstMarkedRow(marking.firstMarkedRow());
}

QString RowMarks::spokenRowText(int row) const {
    const model::UiLanguage language = options().language;
    const model::PeriodRow& r = sheet_.row(row);
    QStringList parts;
    // One filled result is enough for both to be named, the other then being read with an empty
    // value.
    if (!r.calendarResult.empty() || !r.preferentialResult.empty())
        parts << QStringLiteral("%1 %2, %3 %4")
                     .arg(columnTip(Field::CalendarResult, language),
                          QString::fromStdU16String(r.calendarResult),
                          columnTip(Field::PreferentialResult, language),
                          QString::fromStdU16String(r.preferentialResult));
    // The shown overlaps count here, not the calculated ones. Rows are numbered from 0 inside and
    // from 1 for the clerk, so a stored 2 is spoken as row 3.
    if (const std::optional<int> other = shownOverlaps_[static_cast<std::size_t>(row)])
        parts << languageText(language, &WindowTexts::overlapsWithRow).arg(*other + 1);
    return spokenText(parts.join(QStringLiteral(". ")));
}

// A field's mark, if it has one, and then its row.
QString RowMarks::spokenFieldText(Field field, int row) const {
    const RowLineEdit* edit = controls_.rowField(field, row);
    QStringList parts;
    // The tooltip is read out only for a mistyped field, since otherwise it holds the column's
    // tip. The row's text below has already been through spokenText().
    if (edit->mark() == MarkKind::Mistyped)
        parts << spokenText(edit->toolTip());
    const QString rowText = spokenRowText(row);
    if (!rowText.isEmpty())
        parts << rowText;
    return parts.join(QStringLiteral(". "));
}

void RowMarks::showOverlaps(const calc::Overlaps& overlaps) {
    overlaps_ = overlaps;
    showOverlapMarks(false);
}

void RowMarks::refreshOverlapMarks() {
    showOverlapMarks(true);
}

// Only rows whose mark changes are touched: the check runs after every keystroke.
void RowMarks::showOverlapMarks(bool languageChanged) {
    for (std::size_t i = 0; i < overlaps_.size(); ++i) {
        const std::optional<int> wanted = overlaps_[i];
        // Unchanged rows are skipped. After a change of language the marked ones are done again,
        // because their words depend on it: if row 0 still overlaps row 1, its tooltip is
        // rewritten although the number is the same.
        if (wanted == shownOverlaps_[i] && !(languageChanged && wanted))
            continue;
        // Stored before the call, because markOverlap() has the row described at once and the
        // description reads shownOverlaps_.
        shownOverlaps_[i] = wanted;
        markOverlap(static_cast<int>(i), wanted);
    }
    showPanelLine();
}

void RowMarks::showStaleResults(bool stale) {
    staleResults_ = stale;
    showPanelLine();
}

// The line grows downwards when its texts need more room than the
// composition gives it, and the line below it moves down as far.
void RowMarks::showPanelLine() {
    const model::UiLanguage language = options().language;
    QStringList lines;
    // The overlap warning appears in either input mode, the one about stale results only in period
    // entry.
    if (calc::anyOverlap(shownOverlaps_))
        lines << languageText(language, &WindowTexts::overlapWarning);
    if (staleResults_ && options().inputMode == model::InputMode::Period)
        lines << languageText(language, &WindowTexts::staleResults);
    auto* line = static_cast<QLabel*>(controls_.panel(Panel::OverlapWarning));
    const QString text = lines.join(QLatin1Char('\n'));
    if (line->text() != text) {
        line->setText(text);
        line->setAccessibleName(spokenText(text));
        // The composition's height is the least the line gets, so it shrinks back when a longer
        // text gives way to a shorter one.
        const int height = twips_.toPixels(panelControl(Panel::OverlapWarning).height);
        line->resize(line->width(), std::max(height, line->heightForWidth(line->width())));
        QWidget* below = controls_.panel(Panel::EntryWarning);
        // A QRect's bottom() is its last row of pixels, hence the 1. A line at 100 with height 40
        // ends at 139, and the one below starts at 140 unless the composition puts it lower.
        below->move(below->x(), std::max(twips_.toPixels(panelControl(Panel::EntryWarning).top),
                                         line->geometry().bottom() + 1));
    }
    line->setVisible(!lines.isEmpty());
    speech_.panelLineChanged();
}

void RowMarks::markOverlap(int row, std::optional<int> otherRow) {
    speech_.rowChanged(row);
    const model::UiLanguage language = options().language;
    for (Field result : {Field::CalendarResult, Field::PreferentialResult}) {
        RowLineEdit* field = controls_.rowField(result, row);
        if (!otherRow) {
            // A default palette drops the field's own background, so it takes the inherited
            // colours again.
            field->setPalette(QPalette());
            field->setMark(std::nullopt);
            field->setToolTip(columnTip(result, language));
            field->setAccessibleDescription({});
            continue;
        }
        QPalette marked;
        marked.setColor(QPalette::Base, overlapColour);
        field->setPalette(marked);
        field->setMark(MarkKind::Overlap);
        const QString text =
            languageText(language, &WindowTexts::overlapsWithRow).arg(*otherRow + 1);
        field->setToolTip(text);
        field->setAccessibleDescription(spokenText(text));
    }
}

} // namespace ui
