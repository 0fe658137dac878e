/*
 * Reads pasted text in stages: records cuts it into lines, fields splits and unquotes each line,
 * and periodOf looks for two neighbouring dates with an optional coefficient. A line goes through
 * whole or is counted as skipped, unless all its fields are empty. isPeriodBlock shares the line
 * splitting but stops before the fields, so it can answer true for text that holds no period. The
 * lines are views into the caller's text, while the fields are copies.
 */
#include "PastedPeriods.h"

#include "model/Characters.h"
#include "model/DateText.h"
#include "model/Worksheet.h"

#include <algorithm>
#include <optional>

namespace worksheet {

namespace {

constexpr char16_t quote = u'"';
constexpr char16_t byteOrderMark = u'\uFEFF';

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

model::TextView trimmed(model::TextView text) {
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text split into lines at line breaks outside quotes.
std::vector<model::TextView> records(model::TextView text) {
    std::vector<model::TextView> lines;
    bool quoted = false;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A doubled quote inside a field flips the state twice and so leaves it unchanged.
        if (c == quote)
            quoted = !quoted;
        if (quoted || (c != u'\r' && c != u'\n'))
            continue;
        lines.push_back(text.substr(begin, i - begin));
        // CR LF is one break; without this step the LF would end an empty line of its own.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    // Text that ends in a break adds no empty line here. After a quote that is never closed, all
    // the remaining text becomes this one last line.
    if (begin < text.size())
        lines.push_back(text.substr(begin));
    return lines;
}

bool hasOutsideQuotes(model::TextView line, char16_t separator) {
    bool quoted = false;
    for (char16_t c : line) {
        if (c == quote)
            quoted = !quoted;
        else if (c == separator && !quoted)
            return true;
    }
    return false;
}

model::Text unquoted(model::TextView field) {
    field = trimmed(field);
    // A field without a quote at both ends is taken as it stands, trimmed. Blanks inside the
    // quotes are kept.
    if (field.size() < 2 || field.front() != quote || field.back() != quote)
        return model::Text(field);
    model::Text text;
    const model::TextView inner = field.substr(1, field.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        text += inner[i];
        // The second quote of a pair is passed over, so "a""b" gives a"b.
        if (inner[i] == quote && i + 1 < inner.size() && inner[i + 1] == quote)
            ++i;
    }
    return text;
}

std::vector<model::Text> fields(model::TextView line) {
    const char16_t separator = hasOutsideQuotes(line, u'\t')  ? u'\t'
                               : hasOutsideQuotes(line, u';') ? u';'
                                                              : u',';
    std::vector<model::Text> found;
    bool quoted = false;
    std::size_t begin = 0;
    // Runs one step past the last character to close the last field, even inside an open quote. A
    // separator at the end therefore gives an empty last field.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == quote)
            quoted = !quoted;
        if (i == line.size() || (line[i] == separator && !quoted)) {
            found.push_back(unquoted(line.substr(begin, i - begin)));
            begin = i + 1;
        }
    }
    return found;
}

// The digits from at on, at least one and at most most; nothing when fewer.
std::optional<int> number(model::TextView text, std::size_t& at, std::size_t most) {
    // The callers ask for four digits at most, so the value cannot pass 9999.
    int value = 0;
    std::size_t count = 0;
    for (; at < text.size() && isDigit(text[at]) && count < most; ++at, ++count)
        value = value * 10 + (text[at] - u'0');
    if (count == 0)
        return std::nullopt;
    return value;
}

// dd.mm.yyyy, dd/mm/yyyy, dd-mm-yyyy (day and month of one or two digits) or
// yyyy-mm-dd, as the date text the fields hold.
std::optional<model::Text> dateOf(model::TextView text) {
    const auto separator = [](char16_t c) { return c == u'.' || c == u'/' || c == u'-'; };
    std::size_t at = 0;
    // Up to four digits, since either a day or a year may come first; the digit counts decide
    // which it was further down.
    const std::optional<int> first = number(text, at, 4);
    const std::size_t firstDigits = at;
    if (!first || at >= text.size() || !separator(text[at]))
        return std::nullopt;
    const char16_t sep = text[at++];
    const std::optional<int> second = number(text, at, 2);
    // Both separators must be the same, so 01.02-2024 is no date.
    if (!second || at >= text.size() || text[at++] != sep)
        return std::nullopt;
    const std::size_t thirdBegin = at;
    const std::optional<int> third = number(text, at, 4);
    // Nothing may follow the third number: a date with a time behind it is refused.
    if (!third || at != text.size())
        return std::nullopt;
    const std::size_t thirdDigits = at - thirdBegin;
    int day = 0, month = *second, year = 0;
    // 2024-3-5 has four digits first and one last, giving day 5, month 3, year 2024. 5/3/2024
    // gives the same date through the second branch. A year of two digits, as in 05.03.24, fits
    // neither.
    if (firstDigits == 4 && sep == u'-' && thirdDigits <= 2) {
        year = *first;
        day = *third;
    } else if (firstDigits <= 2 && thirdDigits == 4) {
        day = *first;
        year = *third;
    } else {
        return std::nullopt;
    }
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return std::nullopt;
    return model::dateText(day, month, year);
}

// A decimal number with a full stop or a comma, written as the coefficient
// field holds it; nothing when it is no number or does not fit the field.
std::optional<model::Text> coefficientOf(model::TextView text) {
    model::Text written(text);
    std::replace(written.begin(), written.end(), u',', u'.');
    const std::size_t point = written.find(u'.');
    const bool digitsOnly = std::all_of(written.begin(), written.end(),
                                        [&](char16_t c) { return isDigit(c) || c == u'.'; });
    // Signs, blanks and exponents are refused, as are an empty text and a lone point, while .5
    // passes.
    if (!digitsOnly || std::count(written.begin(), written.end(), u'.') > 1 ||
        std::none_of(written.begin(), written.end(), isDigit))
        return std::nullopt;
    // Zeros are dropped only behind a point: 1.50 becomes 1.5 and 1.0 becomes 1, but 10 stays 10.
    // The point itself stops the loop.
    if (point != model::Text::npos) {
        while (written.back() == u'0')
            written.pop_back();
        if (written.back() == u'.')
            written.pop_back();
    }
    // A text such as .0 has lost all its characters by now, though it means zero.
    if (written.empty())
        written = u"0";
    // Measured after the zeros are gone, so 1.2500 counts as the four characters of 1.25.
    if (written.size() > *model::lengthLimit(model::Field::Coefficient))
        return std::nullopt;
    return written;
}

std::optional<PastedPeriod> periodOf(const std::vector<model::Text>& line) {
    const auto start = std::find_if(line.begin(), line.end(),
                                    [](const model::Text& f) { return dateOf(f).has_value(); });
    // In the fields 3, 01.02.2024, 05.02.2024, 1.5, 30 the start is the second field, and the 3
    // and the 30 are left aside. A date in the last field has no room for an end date.
    if (start == line.end() || start + 1 == line.end())
        return std::nullopt;
    // Only the first date is tried as a start; when its neighbour is no date, the search does not
    // go on along the line.
    const std::optional<model::Text> end = dateOf(*(start + 1));
    if (!end)
        return std::nullopt;
    PastedPeriod period{*dateOf(*start), *end, {}};
    if (start + 2 != line.end() && !(start + 2)->empty()) {
        std::optional<model::Text> coefficient = coefficientOf(*(start + 2));
        if (!coefficient)
            return std::nullopt;
        period.coefficient = std::move(*coefficient);
    }
    return period;
}

model::TextView withoutMark(model::TextView text) {
    // Left in place, the mark would cling to the first field and keep a date there from being
    // read.
    if (!text.empty() && text.front() == byteOrderMark)
        text.remove_prefix(1);
    return text;
}

bool blank(const std::vector<model::Text>& line) {
    return std::all_of(line.begin(), line.end(), [](const model::Text& f) { return f.empty(); });
}

} // namespace

PastedLines readPastedPeriods(model::TextView text) {
    PastedLines read;
    for (model::TextView record : records(withoutMark(text))) {
        const std::vector<model::Text> line = fields(record);
        // A line of bare separators or empty quotes also counts as blank and is not reported as
        // skipped.
        if (blank(line))
            continue;
        // A heading line has text but no dates, so it adds to the skipped count.
        if (std::optional<PastedPeriod> period = periodOf(line))
            read.periods.push_back(std::move(*period));
        else
            ++read.skipped;
    }
    return read;
}

bool isPeriodBlock(model::TextView text) {
    int lines = 0;
    for (model::TextView record : records(withoutMark(text))) {
        if (trimmed(record).empty())
            continue;
        // One line split by semicolons or commas is not a block; it takes a tab or a second line
        // with text.
        if (++lines > 1 || hasOutsideQuotes(record, u'\t'))
            return true;
    }
    return false;
}

} // namespace worksheet
