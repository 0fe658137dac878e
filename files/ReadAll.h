#pragma once

#include "FileProblem.h"

#include <algorithm>
#include <string>
#include <variant>

namespace files {

// The bytes of an open file of size bytes, read through readSome(buffer,
// room), which gives the count it read (0 at the end) or the problem. A file
// that grows past maxBytes while it is read is too large: reading goes on one
// byte beyond what it should hold to tell.
template <typename ReadSome>
std::variant<std::string, FileProblem> readAll(std::size_t size, std::size_t maxBytes,
                                               ReadSome readSome) {
    std::string bytes(size + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const std::variant<std::size_t, FileProblem> some =
            readSome(bytes.data() + got, bytes.size() - got);
        if (const auto* problem = std::get_if<FileProblem>(&some))
            return *problem;
        if (std::get<std::size_t>(some) == 0)
            break;
        got += std::get<std::size_t>(some);
        if (got == bytes.size() && got <= maxBytes)
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
    }
    if (got > maxBytes)
        return FileProblem::TooLarge;
    bytes.resize(got);
    return bytes;
}

} // namespace files
