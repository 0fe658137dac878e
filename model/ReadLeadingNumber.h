#pragma once

#include "Number.h"
#include "Text.h"

namespace model {

// The one rule by which any text becomes a number. Blanks, tabs and line feeds
// are skipped wherever they stand; then an optional sign, digits, "." and more
// digits, and an exponent ("E"/"e", optional sign, digits). Reading stops at
// the first character that does not fit; no digits read gives 0. A text that
// begins with "&H" or "&O" is a hexadecimal or octal integer.
Number readLeadingNumber(TextView text);

// Exponents saturate here. A field holds at most four characters of a number
// ("9e99"), so only texts from outside the fields (stored settings) reach the
// bound; it keeps every reading cheap.
inline constexpr int maxExponent = 999;

} // namespace model
