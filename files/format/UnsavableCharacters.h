#pragma once

#include "model/Worksheet.h"

#include <vector>

namespace files {

struct UnsavableCharacter {
    char32_t character;
    model::Field field;
    int row; // 0 for the employee's name
};

// Every character that a worksheet file cannot hold, once each, with the first
// text that holds it: the name first, then the rows in order. The save command
// asks this before writing, since the writer refuses such a worksheet rather
// than put a substitute in the file.
std::vector<UnsavableCharacter> findUnsavableCharacters(const model::Worksheet& sheet);

} // namespace files
