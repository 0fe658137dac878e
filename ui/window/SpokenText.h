#pragma once

#include <QString>

namespace ui {

// A caption as a screen reader is given it. Several Ukrainian captions write
// the Latin i, I and C inside Cyrillic words, which a speech synthesizer
// reads as English letters; next to a Cyrillic letter they become the
// Cyrillic і, І and С. The captions on screen keep their letters.
QString spokenText(const QString& caption);

} // namespace ui
