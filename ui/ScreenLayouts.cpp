/*
 * Applies one of two layout tables to the main form: the rows first, then the separately named
 * controls, then the window itself. The menu handlers set both check marks before applying a
 * table, while the apply functions leave the menu alone. Positions in the tables are twips, which
 * the form's converter turns into widget geometry.
 */
#include "ScreenLayouts.h"

#include "ControlText.h"
#include "LayoutTables.h"
#include "MainForm.h"

#include <QAction>

namespace ui {

namespace {

// Without a face only the size changes. With one, the new font takes over bold, italic and
// underline from the current font.
QFont changedFont(const QFont& current, const FontChange& change) {
    QFont font = change.face ? makeFont({*change.face, change.points, current.bold(),
                                         current.italic(), current.underline()})
                             : current;
    font.setPointSizeF(change.points);
    return font;
}

void applyLayout(MainForm& form, const Layout& layout) {
    const Twips& twips = form.twips();
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        // With a first top of 1000 and a pitch of 300, row 2 starts at 1600 twips.
        const int top = layout.firstRowTop + layout.rowPitch * row;
        for (const RowPlace& place : layout.rowColumns) {
            QWidget* control = form.controls().rowControl(place.column, row);
            control->setFont(changedFont(control->font(), layout.rowFont));
            control->setGeometry(twips.rect(place.left, top, place.width, place.height));
        }
    }
    for (const ControlPlace& place : layout.controls) {
        QWidget* control = form.controls().control(place.name);
        control->setFont(changedFont(control->font(), place.font));
        // A layout without a caption leaves the control's text alone.
        if (place.caption)
            setControlText(form, place.name, QString::fromUtf16(place.caption));
        // The 0 only stands in for an absent top. The control's present y then replaces it, and
        // moveTop shifts the rectangle without changing its height.
        QRect geometry = twips.rect(place.left, place.top.value_or(0), place.width, place.height);
        if (!place.top)
            geometry.moveTop(control->y());
        control->setGeometry(geometry);
    }
    // The window is handled once every control has its place, and the layout's outer size is set
    // last.
    form.fitClientToControls();
    form.setOuterSize(layout.outerWidth, layout.outerHeight);
}

} // namespace

void applyCompactLayout(MainForm& form) {
    applyLayout(form, compactLayout());
}

void applyStandardLayout(MainForm& form) {
    applyLayout(form, standardLayout());
}

void monit640_Click(MainForm& form) {
    // Both marks are set outright, so choosing the layout already in use leaves it checked.
    form.controls().menuItem("monit640")->setChecked(true);
    form.controls().menuItem("Monit600")->setChecked(false);
    applyCompactLayout(form);
}

void monit600_Click(MainForm& form) {
    form.controls().menuItem("monit640")->setChecked(false);
    form.controls().menuItem("Monit600")->setChecked(true);
    applyStandardLayout(form);
}

} // namespace ui
