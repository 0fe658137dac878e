#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <set>
#include <vector>

class QLabel;

namespace ui {

class FormControls;

// What a screen reader hears of a row beyond a field's name. Each entry
// field of a row describes its mark, the row's results and its overlap, so
// the listener hears them whenever the focus comes into the row. What a
// calculation changes elsewhere, and the panel lines under the buttons when
// they show or change, is told on the field that has the focus, through its
// description: a change of the focused object's description is what a
// screen reader speaks from this Qt, which has no announcement of its own.
//
// Told once the handler that changed the rows has run: the focus has then
// reached the field the clerk is taken to, and a row calculated on the way
// out of its last field is heard after that field's name. The other fields
// take their descriptions at once; the one the focus is leaving waits too,
// as the screen reader would still read it out.
class RowSpeech : public QObject {
public:
    struct Sources {
        const FormControls& controls;
        std::vector<QLabel*> panelLines;
        std::function<model::UiLanguage()> language;
        std::function<bool()> periodEntry;
        // The row's results and overlap in the interface language; empty when
        // there is nothing to say.
        std::function<QString(int row)> rowText;
        // What an entry field of the row describes.
        std::function<QString(model::Field field, int row)> fieldText;
    };

    explicit RowSpeech(Sources sources);

    void rowChanged(int row);
    void panelLineChanged();
    // After a change of language: every row describes itself anew, told to no one.
    void describeAllRows();

private:
    void scheduleTelling();
    void tell();
    // The field that told something takes its own description back once the
    // focus has left it.
    void focusChanged(QWidget* old, QWidget* now);
    void describeRow(int row, const QWidget* except);
    int rowOf(const QWidget* widget) const;

    Sources sources_;
    std::set<int> changedRows_;
    bool scheduled_ = false;
    bool silent_ = false;
    std::vector<QString> toldPanelLines_;
    QPointer<QWidget> lastFocused_; // as the last change of focus left it
    QPointer<QWidget> tellingField_;
    QString ownDescription_;
};

} // namespace ui
