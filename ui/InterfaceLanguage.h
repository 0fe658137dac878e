#pragma once

#include "model/Options.h"

#include <QString>

namespace ui {

class MainForm;

// Sets every caption of the language, checks its menu item and stores it in
// "Lang". Both total fields are reset to "00-00-00"; in period entry, once
// totals are shown, they are summed again from the rows in the new language.
// The rows, the enterprise type's marks and the note markers' colours stay.
void applyLanguage(MainForm& form, model::UiLanguage language);

// The text of a control in the language table ("Text5" gives its tooltip).
QString captionText(const char* name, model::UiLanguage language);

void Russian_Click(MainForm& form);
void Ukraine_Click(MainForm& form);

// The load step: the stored language, applied as its menu item would.
void restoreLanguage(MainForm& form);

// What a screen reader says of the row fields and note markers, and the date
// button's tooltip and description, in the language.
void setSpokenTexts(MainForm& form, model::UiLanguage language);

// "Примечание, строка 3": the note editor's title for a row (counted from 0).
QString noteTitle(model::UiLanguage language, int row);
// "Примечание, строка 3, есть текст": what a screen reader says of a marker.
QString noteMarkerName(model::UiLanguage language, int row, bool hasNote);

} // namespace ui
