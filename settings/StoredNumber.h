#pragma once

#include "model/Number.h"

#include <QString>
#include <optional>

namespace settings {

// The number a stored settings text stands for as a whole: "1", " 0 ", "1.0"
// and "2" are numbers; the empty text, "abc" and "1x" are not. The restore
// steps at load treat "not a number" apart from every number.
std::optional<model::Number> storedNumber(const QString& text);

} // namespace settings
