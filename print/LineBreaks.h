#pragma once

#include "model/Text.h"

#include <vector>

namespace print {

// Cuts a text at every CR LF pair, in order; a text without one is a single
// part, and a pair at the very end leaves an empty last part.
std::vector<model::Text> splitAtLineBreaks(model::TextView text);

} // namespace print
