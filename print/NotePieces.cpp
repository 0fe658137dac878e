#include "NotePieces.h"

#include "LineBreaks.h"

namespace print {

namespace {

constexpr std::size_t firstPiece = 55;
// Each inserted pair takes two of the next 55 positions.
constexpr std::size_t furtherPiece = firstPiece - 2;

bool splitsALineBreak(model::TextView note, std::size_t at) {
    return at > 0 && at < note.size() && note[at - 1] == u'\r' && note[at] == u'\n';
}

} // namespace

std::vector<model::Text> notePieces(model::TextView note) {
    // The breaks counted in the grown text fall at 55, 108, 161, ... of the
    // note itself; inserting them in one pass keeps a long note linear.
    model::Text broken;
    broken.reserve(note.size() + 2 * (note.size() / furtherPiece + 1));
    std::size_t copied = 0;
    if (note.size() > firstPiece) {
        for (std::size_t at = firstPiece; at <= note.size(); at += furtherPiece) {
            const std::size_t breakAt = splitsALineBreak(note, at) ? at + 1 : at;
            broken.append(note.substr(copied, breakAt - copied));
            broken.append(u"\r\n");
            copied = breakAt;
        }
    }
    broken.append(note.substr(copied));
    return splitAtLineBreaks(broken);
}

} // namespace print
