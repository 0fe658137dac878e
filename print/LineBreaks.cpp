/*
 * Collects the text between CR LF pairs, resuming each search behind the pair just found.
 */
#include "LineBreaks.h"

namespace print {

std::vector<model::Text> splitAtLineBreaks(model::TextView text) {
    constexpr model::TextView lineBreak = u"\r\n";
    std::vector<model::Text> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(lineBreak); at != model::TextView::npos;
         at = text.find(lineBreak, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + lineBreak.size();
    }
    // Runs even without a pair, so callers get at least one part.
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace print
