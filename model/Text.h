#pragma once

#include <string>
#include <string_view>

namespace model {

// Field texts are UTF-16, as the window's fields hold them: a length limit
// counts the same characters on both sides.
using Text = std::u16string;
using TextView = std::u16string_view;

} // namespace model
