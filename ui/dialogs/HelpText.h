#pragma once

#include <QString>

namespace ui {

// The fixed help text, lines separated by carriage return and line feed.
QString helpText();

} // namespace ui
