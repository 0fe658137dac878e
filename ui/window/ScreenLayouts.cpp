/*
 * Applies a layout table to the form: first the rows, then the panel's controls, and the window's
 * size last. The compact and the standard layout share this path and differ only in their table.
 * The two menu handlers set both check marks themselves before applying theirs.
 */
#include "ScreenLayouts.h"

#include "ControlText.h"
#include "FormControls.h"
#include "LayoutTables.h"
#include "WindowGeometry.h"

#include <QAction>

namespace ui {

namespace {

// Without a new face the current font is kept and only its size changes. With one, the current
// bold, italic and underline are passed on to the new font.
QFont changedFont(const QFont& current, const FontChange& change) {
    QFont font = change.face ? makeFont({*change.face, change.points, current.bold(),
                                         current.italic(), current.underline()})
                             : current;
    font.setPointSizeF(change.points);
    return font;
}

void applyLayout(const FormControls& controls, WindowGeometry& window, const Layout& layout) {
    const Twips& twips = window.twips();
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        // Row tops are worked out before conversion to pixels: a first top of 1000 and a pitch of
        // 300 put row 2 at 1600.
        const int top = layout.firstRowTop + layout.rowPitch * row;
        for (const RowPlace& place : layout.rowColumns) {
            QWidget* control = controls.rowControl(place.column, row);
            control->setFont(changedFont(control->font(), layout.rowFont));
            control->setGeometry(twips.rect(place.left, top, place.width, place.height));
        }
    }
    for (const ControlPlace& place : layout.controls) {
        QWidget* control = controls.panel(place.control);
        control->setFont(changedFont(control->font(), place.font));
        if (place.caption)
            setControlText(control, QString::fromUtf16(place.caption));
        // A place without a top keeps the control's present y. The 0 only fills the argument, and
        // moveTop() then shifts the rectangle without changing its height.
        QRect geometry = twips.rect(place.left, place.top.value_or(0), place.width, place.height);
        if (!place.top)
            geometry.moveTop(control->y());
        control->setGeometry(geometry);
    }
    // The controls must have their new places before the client area is fitted to them.
    window.fitClientToControls();
    window.setOuterSize(layout.outerWidth, layout.outerHeight);
}

} // namespace

void applyCompactLayout(const FormControls& controls, WindowGeometry& window) {
    applyLayout(controls, window, compactLayout());
}

void applyStandardLayout(const FormControls& controls, WindowGeometry& window) {
    applyLayout(controls, window, standardLayout());
}

void monit640_Click(const FormControls& controls, WindowGeometry& window) {
    controls.menuItem(MenuItem::monit640)->setChecked(true);
    controls.menuItem(MenuItem::Monit600)->setChecked(false);
    applyCompactLayout(controls, window);
}

void monit600_Click(const FormControls& controls, WindowGeometry& window) {
    controls.menuItem(MenuItem::monit640)->setChecked(false);
    controls.menuItem(MenuItem::Monit600)->setChecked(true);
    applyStandardLayout(controls, window);
}

} // namespace ui
