#include "RowLineLayout.h"
#include "TextEncoding.h"
#include "WorksheetFileFormat.h"

namespace files {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Places in a row line, counted from 0 at its opening quote.
constexpr std::size_t dateLength = 10;
constexpr std::size_t startDateAt = 1;
constexpr std::size_t completeStartDateEnd = startDateAt + dateLength;
constexpr std::size_t completeEndDateAt = completeStartDateEnd + afterStartDate.size();
constexpr std::size_t completeEndDateEnd = completeEndDateAt + dateLength;

// The layout before the results and the note were added: the dates at the
// places above and a one-character coefficient; its result is not read.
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

bool holdsAt(std::string_view line, std::size_t at, std::string_view marker) {
    return at <= line.size() && line.substr(at).starts_with(marker);
}

model::Text singleLine(std::string_view bytes) {
    return decodeText(bytes, TextShape::SingleLine);
}

std::string_view between(std::string_view line, std::size_t from, std::size_t to) {
    return line.substr(from, to - from);
}

// Complete dates are taken from their fixed places, so they may hold a marker's
// characters as files of the older program allow; a shorter date ends at its
// marker. nullopt when the line lacks the markers behind the dates.
std::optional<WorksheetFileRow> readByMarkers(std::string_view line) {
    const bool completeStartDate = holdsAt(line, completeStartDateEnd, afterStartDate);
    const std::size_t startDateEnd =
        completeStartDate ? completeStartDateEnd : line.find(afterStartDate, startDateAt);
    if (startDateEnd == npos)
        return std::nullopt;
    const std::size_t endDateAt = startDateEnd + afterStartDate.size();
    const std::size_t endDateEnd =
        completeStartDate && holdsAt(line, completeEndDateEnd, afterEndDate)
            ? completeEndDateEnd
            : line.find(afterEndDate, endDateAt);
    if (endDateEnd == npos)
        return std::nullopt;

    WorksheetFileRow row;
    row.startDate = singleLine(between(line, startDateAt, startDateEnd));
    row.endDate = singleLine(between(line, endDateAt, endDateEnd));
    const std::size_t coefficientAt = endDateEnd + afterEndDate.size();
    const std::size_t coefficientEnd = line.find(afterCoefficient, coefficientAt);
    if (coefficientEnd == npos)
        return row;
    row.coefficient = singleLine(between(line, coefficientAt, coefficientEnd));
    const std::size_t noteMarker = line.find(beforeNote, coefficientEnd + afterCoefficient.size());
    if (noteMarker == npos)
        return row;
    // The note runs to the end of the line but for its last character, the quote.
    const std::size_t noteAt = noteMarker + beforeNote.size();
    if (noteAt < line.size())
        row.note = decodeText(between(line, noteAt, line.size() - 1), TextShape::MultiLine);
    return row;
}

WorksheetFileRow datesAtFixedPlaces(std::string_view line) {
    return {singleLine(line.substr(startDateAt, dateLength)),
            singleLine(line.substr(completeEndDateAt, dateLength)),
            {},
            {}};
}

// Every current row line holds the note marker; a line of the older layout
// never does.
WorksheetFileRow readRowLine(std::string_view line) {
    if (line.size() == olderLayoutLength && line.find(beforeNote) == npos) {
        WorksheetFileRow row = datesAtFixedPlaces(line);
        row.coefficient = singleLine(line.substr(olderCoefficientAt, 1));
        return row;
    }
    if (std::optional<WorksheetFileRow> row = readByMarkers(line))
        return *row;
    // Not a row line: a long one still gives what stands at the date places.
    return line.size() > olderLayoutLength ? datesAtFixedPlaces(line) : WorksheetFileRow{};
}

// Whatever the first and last characters are, they stand for the quotes.
model::Text readNameLine(std::string_view line) {
    const std::string_view name = line.size() >= 2 ? line.substr(1, line.size() - 2) : line;
    return decodeText(name, TextShape::MultiLine);
}

} // namespace

WorksheetFileContent decodeWorksheetFile(std::string_view bytes) {
    LineReader lines(bytes);
    WorksheetFileContent content;
    content.employeeName = readNameLine(lines.next());
    for (WorksheetFileRow& row : content.rows)
        row = readRowLine(lines.next());
    return content;
}

} // namespace files
