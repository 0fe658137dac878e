#pragma once

#include "model/Text.h"

#include <vector>

namespace print {

// The lines a row's note prints on, one under the other at the note column.
//
// A note longer than 55 characters gets a CR LF behind its first 55 × b
// characters for b = 1, 2, ... as long as 55 × b does not exceed the grown
// text. The inserted pairs count, so the pieces hold 55 characters, then 53
// each, the last one the rest (empty when a break lands at the very end). The
// note's own breaks stay where they are, two characters each. Then the text
// is cut at every CR LF.
//
// Two choices of ours: there is no limit on the number of pieces, and a break
// that would fall between the CR and the LF of one of the note's own breaks
// goes behind the LF, so that pair stays whole.
std::vector<model::Text> notePieces(model::TextView note);

} // namespace print
