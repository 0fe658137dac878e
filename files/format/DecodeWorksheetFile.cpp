#include "RowLineLayout.h"
#include "TextEncoding.h"
#include "WorksheetFileFormat.h"

namespace files {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Places in a row line, counted from 0 at its opening quote.
constexpr std::size_t dateLength = 10;
constexpr std::size_t startDateAt = 1;
constexpr std::size_t fixedEndDateAt = startDateAt + dateLength + afterStartDate.size();

// The layout before the results and the note were added: the dates at their
// fixed places and a one-character coefficient; its result is not read.
constexpr std::size_t olderLayoutLength = 37;
constexpr std::size_t olderCoefficientAt = 24;

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of the file, each without its CR LF and the blanks around it; the
// empty line once the file has no more.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view next() {
        const std::size_t end = rest_.find(lineEnd);
        const std::string_view line = rest_.substr(0, end);
        rest_ = end == npos ? std::string_view{} : rest_.substr(end + lineEnd.size());
        return trimBlanks(line);
    }

private:
    std::string_view rest_;
};

model::Text singleLine(std::string_view bytes) {
    return decodeText(bytes, TextShape::SingleLine);
}

std::string_view between(std::string_view line, std::size_t from, std::size_t to) {
    return line.substr(from, to - from);
}

// The last place before end where marker lies wholly.
std::size_t lastBefore(std::string_view line, std::size_t end, std::string_view marker) {
    return line.substr(0, end).rfind(marker);
}

// Where the start date ends in the text of both dates. A complete date keeps
// its fixed place, so it may hold a semicolon, as lines of the older program
// allow; otherwise the first semicolon ends the start date.
std::size_t dateSeparator(std::string_view dates) {
    if (dates.size() > dateLength) {
        if (dates.substr(dateLength).starts_with(afterStartDate))
            return dateLength;
        if (dates.substr(dates.size() - dateLength - 1).starts_with(afterStartDate))
            return dates.size() - dateLength - 1;
    }
    return dates.find(afterStartDate);
}

// The texts between the markers. The note may hold anything and comes last, so
// its marker is the first one in the line. The coefficient and the results hold
// no semicolon, so the markers before the note are found from it backwards, and
// the dates may hold anything. nullopt when a marker is missing.
std::optional<WorksheetFileRow> readByMarkers(std::string_view line) {
    const std::size_t noteMarker = line.find(beforeNote);
    if (noteMarker == npos)
        return std::nullopt;
    const std::size_t calendarMarker = lastBefore(line, noteMarker, afterPreferentialResult);
    if (calendarMarker == npos)
        return std::nullopt;
    const std::size_t coefficientEnd = lastBefore(line, calendarMarker, afterCoefficient);
    if (coefficientEnd == npos)
        return std::nullopt;
    const std::size_t endDateEnd = lastBefore(line, coefficientEnd, afterEndDate);
    if (endDateEnd == npos || endDateEnd < startDateAt)
        return std::nullopt;
    const std::string_view dates = between(line, startDateAt, endDateEnd);
    const std::size_t separator = dateSeparator(dates);
    if (separator == npos)
        return std::nullopt;

    WorksheetFileRow row;
    row.startDate = singleLine(dates.substr(0, separator));
    row.endDate = singleLine(dates.substr(separator + afterStartDate.size()));
    row.coefficient = singleLine(between(line, endDateEnd + afterEndDate.size(), coefficientEnd));
    // The note runs to the end of the line but for its last character, the quote.
    const std::size_t noteAt = noteMarker + beforeNote.size();
    if (noteAt < line.size())
        row.note = decodeText(between(line, noteAt, line.size() - 1), TextShape::MultiLine);
    return row;
}

WorksheetFileRow datesAtFixedPlaces(std::string_view line) {
    return {singleLine(line.substr(startDateAt, dateLength)),
            singleLine(line.substr(fixedEndDateAt, dateLength)),
            {},
            {}};
}

// Whatever the first and last characters are, they stand for the quotes.
model::Text readNameLine(std::string_view line) {
    const std::string_view name = line.size() >= 2 ? line.substr(1, line.size() - 2) : line;
    return decodeText(name, TextShape::MultiLine);
}

} // namespace

// Every current row line holds the note marker; a line of the older layout
// never does. A long line without the markers still gives what stands at the
// date places; a short one is an empty row.
WorksheetFileRow readRowLine(std::string_view line) {
    if (line.size() == olderLayoutLength && line.find(beforeNote) == npos) {
        WorksheetFileRow row = datesAtFixedPlaces(line);
        row.coefficient = singleLine(line.substr(olderCoefficientAt, 1));
        return row;
    }
    if (std::optional<WorksheetFileRow> row = readByMarkers(line))
        return *row;
    return line.size() > olderLayoutLength ? datesAtFixedPlaces(line) : WorksheetFileRow{};
}

WorksheetFileContent decodeWorksheetFile(std::string_view bytes) {
    LineReader lines(bytes);
    WorksheetFileContent content;
    content.employeeName = readNameLine(lines.next());
    for (WorksheetFileRow& row : content.rows)
        row = readRowLine(lines.next());
    return content;
}

} // namespace files
