#include "TextEncoding.h"

#include "Windows1251.h"

#include <algorithm>
#include <array>

namespace files {

namespace {

constexpr char escapeByte = '\x98';
constexpr std::u16string_view lineBreak = u"\r\n";
constexpr std::string_view encodedLineBreak = "~~";

struct Escape {
    char code;
    char16_t character;
};

constexpr std::array<Escape, 5> escapes{
    {{'r', u'\r'}, {'n', u'\n'}, {'~', u'~'}, {'s', u';'}, {'a', u'*'}}};

std::optional<char> escapeCode(char16_t c) {
    const auto* found =
        std::find_if(escapes.begin(), escapes.end(), [c](Escape e) { return e.character == c; });
    return found == escapes.end() ? std::nullopt : std::optional<char>(found->code);
}

std::optional<char16_t> escapedCharacter(char code) {
    const auto* found =
        std::find_if(escapes.begin(), escapes.end(), [code](Escape e) { return e.code == code; });
    return found == escapes.end() ? std::nullopt : std::optional<char16_t>(found->character);
}

// rest starts with the character to write; true when it must be escaped.
bool needsEscape(model::TextView rest, TextShape shape, MarkerCharacters markers) {
    if (shape == TextShape::SingleLine)
        return markers == MarkerCharacters::Escaped &&
               (rest.front() == u';' || rest.front() == u'*');
    const model::TextView next = rest.substr(1);
    switch (rest.front()) {
    case u'\r':
    case u'\n':
        return true;
    case u'~':
        return next.starts_with(u'~') || next.starts_with(lineBreak);
    default:
        return false;
    }
}

} // namespace

TextShape shapeOf(model::Field field) {
    return field == model::Field::EmployeeName || field == model::Field::Note
               ? TextShape::MultiLine
               : TextShape::SingleLine;
}

bool canSave(char16_t c, TextShape shape) {
    return windows1251Byte(c) && (shape == TextShape::MultiLine || (c != u'\r' && c != u'\n'));
}

namespace {

std::optional<std::string> encodeEachCharacter(model::TextView text, TextShape shape,
                                               MarkerCharacters markers) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const model::TextView rest = text.substr(i);
        if (shape == TextShape::MultiLine && rest.starts_with(lineBreak)) {
            bytes += encodedLineBreak;
            ++i;
        } else if (needsEscape(rest, shape, markers)) {
            bytes += escapeByte;
            bytes += *escapeCode(rest.front());
        } else if (canSave(rest.front(), shape)) {
            bytes += static_cast<char>(*windows1251Byte(rest.front()));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

enum class Escapes { Read, Ignored };

model::Text decodeBytes(std::string_view bytes, TextShape shape, Escapes escapes) {
    model::Text text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string_view rest = bytes.substr(i);
        const std::optional<char16_t> escaped =
            escapes == Escapes::Read && rest.size() > 1 && rest.front() == escapeByte
                ? escapedCharacter(rest[1])
                : std::nullopt;
        if (shape == TextShape::MultiLine && rest.starts_with(encodedLineBreak)) {
            text += lineBreak;
            ++i;
        } else if (escaped) {
            text += *escaped;
            ++i;
        } else {
            text += windows1251Character(static_cast<unsigned char>(rest.front()));
        }
    }
    return text;
}

} // namespace

// A 0x98 that this program's writer did not put there as an escape (another
// program's byte, or one the code page does not define) is read as the
// placeholder of its own, so the text writes back as the same bytes.
model::Text decodeText(std::string_view bytes, TextShape shape) {
    model::Text text = decodeBytes(bytes, shape, Escapes::Read);
    if (bytes.find(escapeByte) == std::string_view::npos ||
        encodeEachCharacter(text, shape, MarkerCharacters::Escaped) == bytes)
        return text;
    return decodeBytes(bytes, shape, Escapes::Ignored);
}

// The placeholder written as its byte can pair with the letter after it, or
// make the reader take every 0x98 of the text as a placeholder: such a text
// is refused rather than read back as another.
std::optional<std::string> encodeText(model::TextView text, TextShape shape,
                                      MarkerCharacters markers) {
    std::optional<std::string> bytes = encodeEachCharacter(text, shape, markers);
    if (bytes && text.find(undefinedBytePlaceholder) != model::TextView::npos &&
        decodeText(*bytes, shape) != text)
        return std::nullopt;
    return bytes;
}

} // namespace files
