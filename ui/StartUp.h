#pragma once

class QApplication;

namespace ui {

// Loads Qt's own translations for the system's language, so that standard
// buttons are labelled in it.
void installSystemTranslations(QApplication& app);

} // namespace ui
