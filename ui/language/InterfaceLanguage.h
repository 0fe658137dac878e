#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"
#include "worksheet/WorksheetTable.h"

#include <QString>
#include <functional>

namespace ui {

class FormControls;
class OptionMarks;

// What a change of language writes to.
struct LanguageTargets {
    const FormControls& controls;
    model::Worksheet& sheet; // the total fields
    OptionMarks& optionMarks;
    // Runs once every caption is in place, before the language is stored:
    // the window writes again what carries the language's texts (the totals
    // the reset has left, the overlap marks).
    std::function<void()> languageApplied;
};

// Sets every caption of the language, checks its menu item and stores it in
// "Lang". Both total fields are reset to "00-00-00"; in period entry, once
// totals are shown, the window's languageApplied step sums them again from
// the rows in the new language. The rows, the enterprise type's marks and
// the note markers' colours stay.
void applyLanguage(const LanguageTargets& targets, model::UiLanguage language);

// The tooltip of a row column in the language; empty for a column without one.
QString columnTip(model::Field column, model::UiLanguage language);

void Russian_Click(const LanguageTargets& targets);
void Ukraine_Click(const LanguageTargets& targets);

// The load step: the stored language, applied as its menu item would.
void restoreLanguage(const LanguageTargets& targets);

// What a screen reader says of the row fields and note markers, and the date
// button's tooltip and description, in the language.
void setSpokenTexts(const FormControls& controls, model::UiLanguage language);

// The copied table's headings: the row number's sign, the columns' captions
// and the totals line's first word, in the language.
worksheet::TableHeadings tableHeadings(model::UiLanguage language);

// "Примечание, строка 3": the note editor's title for a row (counted from 0).
QString noteTitle(model::UiLanguage language, int row);
// "Примечание, строка 3, есть текст": what a screen reader says of a marker.
QString noteMarkerName(model::UiLanguage language, int row, bool hasNote);

} // namespace ui
