#pragma once

#include "calc/CalculationHost.h"
#include "model/Text.h"
#include "model/Worksheet.h"

#include <string>

namespace worksheet {

// What the field behaviour asks of the screen. The window implements it; tests
// use a fake that records the calls.
class View {
public:
    virtual ~View() = default;

    // The options as the menu check marks show them now.
    virtual calc::Options options() const = 0;
    // Moves the focus to a row field. Like the toolkit, the implementation
    // reports the loss of the old field and the gain of the new one before it
    // returns.
    virtual void moveFocus(model::Field field, int row) = 0;
    virtual void showPeriodError() = 0;
    virtual void showTotalsGroup() = 0;
    virtual void setNoteMarker(int row, bool hasNote) = 0;
    virtual void showOverlaps(const calc::Overlaps& overlaps) = 0;
    // Today's date as a date text (dd.mm.yyyy).
    virtual model::Text today() const = 0;

    // Controls and menu items by their names ("Label1", "Text1(3)", "Raschet").
    virtual void setControlVisible(const std::string& name, bool visible) = 0;
    virtual void setMenuItemEnabled(const std::string& name, bool enabled) = 0;
    virtual void setMenuItemChecked(const std::string& name, bool checked) = 0;
    // The preferential result of a row is typed into only in interval entry.
    virtual void setPreferentialResultEditable(int row, bool editable) = 0;
    virtual void setCaption(const model::Text& caption) = 0;
};

} // namespace worksheet
