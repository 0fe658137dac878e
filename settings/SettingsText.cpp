/*
 * Takes the bytes of the settings file apart into SettingsText and puts them together again.
 * parseSettings drops a byte-order mark and hands the rest to a Parser, which goes line by line
 * and remembers the current heading in section_, since that decides where a key is filed. A line
 * that cannot be used sets damaged and is left out, and parsing goes on. formatSettings writes the
 * Registry keys, the recent files and then the other lines; comments and blank lines are not
 * carried over.
 */
#include "SettingsText.h"

#include <algorithm>

namespace settings {

namespace {

const std::string registrySection = "Registry";
// QSettings files keep the keys before any heading in this section.
const std::string generalSection = "General";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong
        // forms, and 0xF5 upward lies past U+10FFFF, so these get length 0 and fail the text. The
        // lead 0xD0 gives 2, and one continuation byte such as 0x9F must follow.
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        // A character cut off at the end fails here, before the loop below could read past the
        // text.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// A settings file has no control characters but tabs; a NUL or a stray CR is damage.
bool hasControlCharacter(std::string_view text) {
    // Without the cast, the bytes of Cyrillic letters would be negative where char is signed and
    // would count as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// Quotes keep what the reader would otherwise trim, unquote or take for a heading.
std::string written(const std::string& value) {
    // Nothing is escaped, since unquoted takes off one outer pair only: a value that is itself "a"
    // in quotes is written with two pairs and comes back with one. A final ']' matters when the
    // key begins with '[', as the whole line would then pass for a heading.
    const bool plain =
        value.empty() ||
        (value.front() != ' ' && value.front() != '\t' && value.front() != '"' &&
         value.back() != ' ' && value.back() != '\t' && value.back() != '"' && value.back() != ']');
    return plain ? value : '"' + value + '"';
}

// Folds ASCII letters only; other bytes must match exactly, and keys of different length never
// match.
bool sameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Good for one file: take() moves the collected text out at the end.
class Parser {
public:
    SettingsText take(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t end = bytes.find('\n');
            std::string_view line = bytes.substr(0, end);
            // A last line without a line feed is still taken; emptying bytes then ends the loop.
            bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            takeLine(line);
        }
        return std::move(text_);
    }

private:
    void takeLine(std::string_view raw) {
        // Comes before the comment test, so a bad byte in a comment marks the file as damaged too.
        if (hasControlCharacter(raw) || !validUtf8(raw)) {
            text_.damaged = true;
            return;
        }
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            return;
        if (line.front() == '[' && line.back() == ']') {
            section_ = std::string(line.substr(1, line.size() - 2));
            // Headings match with regard to case, unlike keys. The two known ones are not kept as
            // lines because formatSettings writes them itself.
            if (section_ != registrySection && section_ != recentSection)
                text_.otherLines.emplace_back(line);
            return;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key = trimmed(line.substr(0, std::min(equals, line.size())));
        const std::string_view value = equals == std::string_view::npos
                                           ? std::string_view{}
                                           : unquoted(trimmed(line.substr(equals + 1)));
        const bool recent = section_ == recentSection;
        // The length is that of the value without its quotes, in bytes: outside the recent files
        // 40 pass and 41 are damage. "Lang=" is a good line with an empty value.
        if (equals == std::string_view::npos || key.empty() ||
            value.size() > (recent ? maxStoredPathLength : maxStoredValueLength)) {
            text_.damaged = true;
            return;
        }
        if (section_ == registrySection)
            setKey(text_.registry, key, value);
        else if (recent)
            setKey(text_.recent, key, value);
        else
            otherLine(line);
    }

    static void setKey(std::vector<std::pair<std::string, std::string>>& keys, std::string_view key,
                       std::string_view value) {
        // A repeated key keeps its first place and spelling but takes the last value: "dayout=1"
        // and then "Dayout=0" leave dayout with 0.
        const auto found = std::find_if(keys.begin(), keys.end(), [key](const auto& entry) {
            return sameKey(entry.first, key);
        });
        if (found == keys.end())
            keys.emplace_back(key, value);
        else
            found->second = value;
    }

    void otherLine(std::string_view line) {
        // Keys before any heading need one of their own, as formatSettings puts them after other
        // sections and they would be read back as part of those. Setting section_ adds the heading
        // just once.
        if (section_.empty()) {
            section_ = generalSection;
            text_.otherLines.push_back("[" + generalSection + "]");
        }
        text_.otherLines.emplace_back(line);
    }

    SettingsText text_;
    std::string section_;
};

} // namespace

SettingsText parseSettings(std::string_view bytes) {
    // Editors on Windows put a UTF-8 byte-order mark before the first line.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would keep a first line "[Registry]" from being seen as a heading,
    // and its keys would land in another section.
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    return Parser().take(bytes);
}

std::string formatSettings(const SettingsText& text) {
    std::string bytes = "[" + registrySection + "]\n";
    for (const auto& [key, value] : text.registry)
        bytes += key + "=" + written(value) + "\n";
    if (!text.recent.empty())
        bytes += "[" + std::string(recentSection) + "]\n";
    for (const auto& [key, value] : text.recent)
        bytes += key + "=" + written(value) + "\n";
    for (const std::string& line : text.otherLines)
        bytes += line + "\n";
    return bytes;
}

} // namespace settings
