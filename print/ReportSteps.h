#pragma once

#include "model/Text.h"

#include <optional>
#include <variant>
#include <vector>

namespace print {

// The report as data. A renderer walks the steps in order, keeping a print
// position (line and x) and the font in force:
// - column n lies (n - 1) average character widths of the current font right
//   of the left edge; column 1 is the left edge;
// - a text placed at a column left of the print position goes to that column
//   on the next line;
// - a text without a column follows the preceding text directly (the left
//   edge when nothing precedes it on the line);
// - a line break (CR LF) inside a text continues on a new line at the left
//   edge (see splitAtLineBreaks);
// - text past the right edge is cut off, and a full page goes on at the top
//   of the next one.

enum class Orientation { Landscape, Portrait };

// Applies to everything printed until the next change.
struct SetFontSize {
    int points;
    bool operator==(const SetFontSize&) const = default;
};

struct SetBold {
    bool on;
    bool operator==(const SetBold&) const = default;
};

struct PlacedText {
    std::optional<int> column;
    model::Text text;
    bool operator==(const PlacedText&) const = default;
};

// Places its texts on the current line, then ends the line unless it is left
// open for the next step.
struct PrintTexts {
    std::vector<PlacedText> texts;
    bool endsLine = true;
    bool operator==(const PrintTexts&) const = default;
};

// Ends the current line; at the start of a line that is one empty line, as
// high as the current font needs.
struct EmptyLine {
    bool operator==(const EmptyLine&) const = default;
};

// A run of hyphen-minus characters printed as text at a column.
struct Rule {
    int column;
    int length;
    bool operator==(const Rule&) const = default;
};

// Sends the report to the printer.
struct EndJob {
    bool operator==(const EndJob&) const = default;
};

using PrintStep = std::variant<SetFontSize, SetBold, PrintTexts, EmptyLine, Rule, EndJob>;

// The orientation belongs to the job rather than to a step: the page is set
// up before anything is printed.
struct Report {
    Orientation orientation;
    std::vector<PrintStep> steps;
    bool operator==(const Report&) const = default;
};

} // namespace print
