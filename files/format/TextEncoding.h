#pragma once

#include "model/Text.h"
#include "model/Worksheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace files {

// The employee's name and the notes may hold line breaks; every other text of a
// row line is a single line.
enum class TextShape { SingleLine, MultiLine };

TextShape shapeOf(model::Field field);

// Whether the file can hold c in a text of that shape: a windows-1251 character,
// and no CR or LF in a single-line text, which would split its line.
bool canSave(char16_t c, TextShape shape);

// Whether a single-line text writes the characters markers are made of as they are.
enum class MarkerCharacters { Escaped, AsTheyAre };

// A multi-line text never puts CR or LF into the file. CR LF is written "~~", as
// notes always were. A lone CR or LF, and a "~" that would pair with the "~"
// written after it, become byte 0x98 followed by "r", "n" or "~". A single-line
// text with escaped marker characters never puts one into its row line: ";" and
// "*" become 0x98 "s" and 0x98 "a", so a date or coefficient holding them reads
// back. No windows-1251 character has the byte 0x98, so files of the older
// program hold it only where another program put it, and read as they always
// did. The placeholder U+0098 of such a byte is written as the byte itself.
//
// nullopt when the text holds a character that canSave refuses, or a U+0098
// whose bytes would read back as another text ("\u0098r" among other 0x98
// escapes reads as a CR).
std::optional<std::string> encodeText(model::TextView text, TextShape shape,
                                      MarkerCharacters markers = MarkerCharacters::Escaped);

// Reads "~~" in a multi-line text as CR LF, scanning on behind each pair ("~~~"
// is CR LF "~"), and the 0x98 pairs above. Where the text holds a 0x98 that
// the writer would not have written so, every 0x98 of it reads as U+0098,
// which writes back as that byte.
model::Text decodeText(std::string_view bytes, TextShape shape);

} // namespace files
