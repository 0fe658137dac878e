/*
 * Paints a report's steps on a paged Qt device. Each step goes to the overload for its type, which
 * changes the font or moves and draws at the shared print position. Texts pass through place,
 * which finds the column and splits at line breaks, then draw, which opens pages and cuts at the
 * right edge. Painting must begin before the first step and ends once, at EndJob or after the last
 * step.
 */
#include "ReportPainter.h"

#include "LineBreaks.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

namespace print {

namespace {

// Walks the steps with a print position: the top of the current line, the x
// reached on it and the height of what it holds so far.
class ReportPainter {
public:
    explicit ReportPainter(QPagedPaintDevice& device) : device_(device) {}

    bool begin() {
        if (!painter_.begin(&device_))
            return false;
        // The device's font is known only once the painter is active. Later steps alter this copy
        // and set it again, so size and bold add up.
        font_ = painter_.font();
        painter_.setFont(font_);
        return true;
    }

    void operator()(const SetFontSize& s) {
        font_.setPointSize(s.points);
        painter_.setFont(font_);
    }
    void operator()(const SetBold& s) {
        font_.setBold(s.on);
        painter_.setFont(font_);
    }
    void operator()(const PrintTexts& s) {
        for (const PlacedText& placed : s.texts)
            place(placed.column, placed.text);
        if (s.endsLine)
            endLine();
    }
    void operator()(const EmptyLine&) { endLine(); }
    void operator()(const Rule& s) { place(s.column, model::Text(std::size_t(s.length), u'-')); }
    void operator()(const EndJob&) { finish(); }

    bool finished() const { return jobResult_.has_value(); }
    // Sends the job once; whether sending it worked.
    bool finish() {
        // Both EndJob and paintReport come here; the stored result keeps the second call from
        // ending the painter again.
        if (!jobResult_)
            jobResult_ = painter_.end();
        return *jobResult_;
    }

private:
    void place(std::optional<int> column, const model::Text& text) {
        const QFontMetrics metrics = painter_.fontMetrics();
        if (column) {
            // With an average width of 6, column 8 starts at x = 42. The width follows the font in
            // force, so a column shifts when size or weight changes.
            const int columnX = (*column - 1) * metrics.averageCharWidth();
            if (x_ > columnX)
                endLine();
            x_ = columnX;
        }
        const std::vector<model::Text> parts = splitAtLineBreaks(text);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                endLine();
                x_ = 0;
            }
            draw(QString::fromStdU16String(parts[i]), metrics);
        }
    }

    void draw(const QString& text, const QFontMetrics& metrics) {
        // Checked only when something is drawn, so trailing empty lines open no page. A text at
        // the very top stays there even if it is higher than the page, which avoids a blank page
        // before it.
        if (top_ > 0 && top_ + metrics.height() > device_.height()) {
            device_.newPage();
            top_ = 0;
        }
        lineHeight_ = std::max(lineHeight_, metrics.height());
        // drawText expects the baseline, hence the ascent added to the line's top.
        painter_.drawText(x_, top_ + metrics.ascent(), fitting(text, metrics));
        // Advances by the full width even if the text was cut, so a text that follows directly
        // gets no room either.
        x_ += metrics.horizontalAdvance(text);
    }

    // The part of the text that ends inside the printable width; the rest is
    // cut off, never carried to the next line.
    QString fitting(const QString& text, const QFontMetrics& metrics) const {
        const int room = device_.width() - x_;
        if (metrics.horizontalAdvance(text) <= room)
            return text;
        qsizetype low = 0;
        qsizetype high = text.size();
        while (low < high) {
            // Rounding up lets the search end: with low 3 and high 4 it tries 4, while rounding
            // down would try 3 forever.
            const qsizetype middle = (low + high + 1) / 2;
            if (metrics.horizontalAdvance(text.left(middle)) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        // Drops a high surrogate left at the cut, so that no half character is drawn.
        if (low > 0 && text.at(low - 1).isHighSurrogate())
            --low;
        return text.left(low);
    }

    // A line that holds nothing is as high as the current font.
    void endLine() {
        top_ += lineHeight_ > 0 ? lineHeight_ : painter_.fontMetrics().height();
        lineHeight_ = 0;
        x_ = 0;
    }

    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    int top_ = 0;
    int x_ = 0;
    int lineHeight_ = 0;
    std::optional<bool> jobResult_;
};

QPageLayout::Orientation pageOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

bool paintReport(const Report& report, QPagedPaintDevice& device) {
    if (!device.setPageOrientation(pageOrientation(report.orientation)))
        return false;
    ReportPainter painter(device);
    if (!painter.begin())
        return false;
    for (const PrintStep& step : report.steps) {
        if (painter.finished())
            break;
        // A new step type needs its own overload in ReportPainter, or this does not compile.
        std::visit(painter, step);
    }
    return painter.finish();
}

} // namespace print
