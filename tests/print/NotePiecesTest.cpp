#include "print/NotePieces.h"

#include "print/LineBreaks.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

using model::Text;
using print::notePieces;

namespace {

// Distinct letters, so a piece cut at the wrong place shows.
Text letters(std::size_t length, char16_t first = u'a') {
    Text text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char16_t>(first + i % 26);
    return text;
}

std::vector<std::size_t> pieceLengths(const std::vector<Text>& pieces) {
    std::vector<std::size_t> lengths;
    for (const Text& piece : pieces)
        lengths.push_back(piece.size());
    return lengths;
}

// The rule as first stated: insert a pair behind the first 55 × b characters
// of the growing text while b grows, then cut at the pairs.
std::vector<Text> piecesByInsertion(Text note) {
    std::size_t b = 1;
    do {
        if (note.size() > 55) {
            std::size_t at = 55 * b;
            if (note[at - 1] == u'\r' && at < note.size() && note[at] == u'\n')
                ++at;
            note.insert(at, u"\r\n");
        }
        ++b;
    } while (55 * b <= note.size());
    return print::splitAtLineBreaks(note);
}

TEST(NotePieces, LongNotesBreakAt55ThenEvery53) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {
        {0, {0}},
        {1, {1}},
        {55, {55}},
        {56, {55, 1}},
        {107, {55, 52}},
        {108, {55, 53, 0}},
        {109, {55, 53, 1}},
        {120, {55, 53, 12}},
        {161, {55, 53, 53, 0}},
    };
    for (const Case& c : cases) {
        const Text note = letters(c.length);
        const std::vector<Text> pieces = notePieces(note);
        EXPECT_EQ(pieceLengths(pieces), c.pieces) << "length " << c.length;
        Text joined;
        for (const Text& piece : pieces)
            joined += piece;
        EXPECT_EQ(joined, note) << "length " << c.length;
    }
}

TEST(NotePieces, OwnLineBreaksStayAndCountTwice) {
    const Text first = letters(9);
    const Text second = letters(9, u'A');
    EXPECT_EQ(notePieces(first + u"\r\n" + second), (std::vector<Text>{first, second}));
    EXPECT_EQ(notePieces(u"ab\r\n\r\ncd\r\n"), (std::vector<Text>{u"ab", u"", u"cd", u""}));
    EXPECT_EQ(notePieces(u"a\rb\nc"), (std::vector<Text>{u"a\rb\nc"}));

    // 50 letters, a break, 10 letters: the inserted break lands 3 letters
    // into the second line, counted with the note's own pair.
    const Text longer = letters(50) + u"\r\n" + letters(10, u'A');
    EXPECT_EQ(notePieces(longer), (std::vector<Text>{letters(50), u"ABC", u"DEFGHIJ"}));
}

TEST(NotePieces, ABreakNeverSplitsTheNotesOwnPair) {
    // The CR is the 55th character: the inserted pair goes behind the LF.
    const Text note = letters(54) + u"\r\n" + letters(10, u'A');
    EXPECT_EQ(notePieces(note), (std::vector<Text>{letters(54), u"", letters(10, u'A')}));
}

TEST(NotePieces, AgreesWithInsertionIntoTheGrowingText) {
    for (std::size_t length = 0; length <= 240; ++length) {
        const Text plain = letters(length);
        ASSERT_EQ(notePieces(plain), piecesByInsertion(plain)) << "length " << length;
        for (std::size_t at = 0; at <= length; ++at) {
            const Text note = plain.substr(0, at) + u"\r\n" + plain.substr(at);
            ASSERT_EQ(notePieces(note), piecesByInsertion(note))
                << "length " << length << ", own break at " << at;
        }
    }
}

TEST(NotePieces, HasNoLimitOnThePieceCount) {
    const Text note = letters(20000);
    const std::vector<Text> pieces = notePieces(note);
    // 55 + 376 × 53 = 19983, so 17 letters are left for the last piece.
    ASSERT_EQ(pieces.size(), 378u);
    EXPECT_EQ(pieces.front(), note.substr(0, 55));
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i)
        ASSERT_EQ(pieces[i], note.substr(55 + (i - 1) * 53, 53)) << "piece " << i;
    EXPECT_EQ(pieces.back(), note.substr(19983));
}

} // namespace
