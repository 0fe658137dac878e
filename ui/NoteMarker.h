#pragma once

#include <QLabel>
#include <functional>

namespace ui {

// The "Примечание" label of a row: acts as a button and shows by its
// background whether the row has a note. It never takes the focus.
class NoteMarker : public QLabel {
public:
    explicit NoteMarker(QWidget* parent);

    std::function<void()> onClick;
    void showHasNote(bool hasNote);
    bool showsNote() const { return hasNote_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintBackground();

    bool hasNote_ = false;
};

} // namespace ui
