#pragma once

#include "Text.h"

namespace model {

// Lengths and positions of field texts count characters, not UTF-16 units: a
// character outside the Basic Multilingual Plane (a surrogate pair) counts
// once, and no cut or slice separates its two halves. A lone surrogate counts
// as a character of its own.
std::size_t characterCount(TextView text);

// The characters first to first + count - 1 (counted from 0), or fewer where
// the text ends.
TextView characters(TextView text, std::size_t first, std::size_t count);

} // namespace model
