/*
 * Turns the worksheet into one table in two forms, tab-separated text and HTML. Heading, filled
 * rows and totals first become lines of seven cells, and both forms are written from these same
 * lines, so their columns agree. Cell texts are flattened before that, while escaping happens only
 * as the HTML is written.
 */
#include "WorksheetTable.h"

#include <array>
#include <string>

namespace worksheet {

namespace {

constexpr std::size_t columnCount = 7;
using Line = std::array<model::Text, columnCount>;

bool isLineBreakOrTab(char16_t c) {
    return c == u'\r' || c == u'\n' || c == u'\t';
}

// A cell keeps to its line: each line break (CR LF as one) or tab becomes one blank.
model::Text oneLine(model::TextView text) {
    model::Text line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Steps onto the LF, which then gives the single blank: "a\r\nb" becomes "a b".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        line += isLineBreakOrTab(text[i]) ? u' ' : text[i];
    }
    return line;
}

// The totals are laid out with blanks and breaks for the window; a cell
// holds their words with single blanks.
model::Text words(model::TextView text) {
    model::Text joined;
    for (char16_t c : text) {
        const bool blank = c == u' ' || isLineBreakOrTab(c);
        if (!blank)
            joined += c;
        else if (!joined.empty() && joined.back() != u' ')
            joined += u' ';
    }
    if (!joined.empty() && joined.back() == u' ')
        joined.pop_back();
    return joined;
}

// Works in one pass over the source, so the ampersand of an entity just written is not escaped
// again: "a<b" becomes "a&lt;b".
model::Text escaped(model::TextView text) {
    model::Text html;
    for (char16_t c : text) {
        switch (c) {
        case u'&':
            html += u"&amp;";
            break;
        case u'<':
            html += u"&lt;";
            break;
        case u'>':
            html += u"&gt;";
            break;
        case u'"':
            html += u"&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

model::Text number(int n) {
    const std::string digits = std::to_string(n);
    return model::Text(digits.begin(), digits.end());
}

// A row with nothing but a note or a result counts too.
bool holdsAnything(const model::PeriodRow& row) {
    return !(row.startDate.empty() && row.endDate.empty() && row.coefficient.empty() &&
             row.calendarResult.empty() && row.preferentialResult.empty() && row.note.empty());
}

std::vector<Line> rowLines(const model::Worksheet& sheet) {
    std::vector<Line> lines;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const model::PeriodRow& row = sheet.row(i);
        // The number is the row's place in the worksheet, counted from 1, so empty rows leave
        // gaps: with only rows 0 and 2 filled, the lines are numbered 1 and 3.
        if (holdsAnything(row))
            lines.push_back({number(i + 1), oneLine(row.startDate), oneLine(row.endDate),
                             oneLine(row.coefficient), oneLine(row.calendarResult),
                             oneLine(row.preferentialResult), oneLine(row.note)});
    }
    return lines;
}

// Seven cells give six tabs, empty cells included. A tab or break inside a cell would shift the
// columns, which is why the sheet's texts pass through oneLine or words first.
model::Text plainLine(const Line& line) {
    model::Text text;
    for (std::size_t k = 0; k < columnCount; ++k)
        text += (k == 0 ? u"" : u"\t") + line[k];
    return text + u'\n';
}

// The tag name in cell is written as it is; only the values are escaped.
model::Text htmlLine(const Line& line, model::TextView cell) {
    model::Text text = u"<tr>";
    for (const model::Text& value : line)
        text += u'<' + model::Text(cell) + u'>' + escaped(value) + u"</" + model::Text(cell) + u'>';
    return text + u"</tr>\n";
}

} // namespace

WorksheetTable worksheetTable(const model::Worksheet& sheet, const TableHeadings& headings) {
    const Line heading{model::Text(headings.rowNumber),
                       model::Text(headings.startDate),
                       model::Text(headings.endDate),
                       model::Text(headings.coefficient),
                       model::Text(headings.calendarResult),
                       model::Text(headings.preferentialResult),
                       model::Text(headings.note)};
    // The empty cells keep both totals under their own result columns.
    const Line totals{model::Text(headings.total),      {}, {}, {}, words(sheet.calendarTotal()),
                      words(sheet.preferentialTotal()), {}};
    const std::vector<Line> rows = rowLines(sheet);

    WorksheetTable table;
    table.plain = plainLine(heading);
    for (const Line& line : rows)
        table.plain += plainLine(line);
    table.plain += plainLine(totals);

    table.html = u"<html><head><meta charset=\"utf-8\"></head><body>\n";
    // The name stands above the table in the HTML alone; the plain form starts with the headings.
    if (!sheet.employeeName().empty())
        table.html += u"<p>" + escaped(oneLine(sheet.employeeName())) + u"</p>\n";
    table.html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    table.html += htmlLine(heading, u"th");
    for (const Line& line : rows)
        table.html += htmlLine(line, u"td");
    table.html += htmlLine(totals, u"td");
    table.html += u"</table>\n</body></html>\n";
    return table;
}

} // namespace worksheet
