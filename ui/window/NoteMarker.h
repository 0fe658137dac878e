#pragma once

#include "PressableLabel.h"

namespace ui {

// The "Примечание" label of a row: acts as a button and shows by its
// background whether the row has a note. Tab reaches it and Space or Enter
// opens the note; a click opens it without taking the focus from the rows.
class NoteMarker : public PressableLabel {
public:
    explicit NoteMarker(QWidget* parent);

    // Whether the state changed.
    bool showHasNote(bool hasNote);
    bool showsNote() const { return hasNote_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintBackground();

    bool hasNote_ = false;
};

} // namespace ui
