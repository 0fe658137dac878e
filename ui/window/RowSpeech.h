#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"

#include <QObject>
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
// they show or change, is told by a notification shown for the purpose:
// this Qt has no announcement of its own, and a screen reader reads the
// object, not the text, of its name and description changes.
//
// Told once the handler that changed the rows has run: the focus has then
// reached the field the clerk is taken to, and a row calculated on the way
// out of its last field is heard after that field's name.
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
    // After a change of language: every row describes itself anew, and the
    // field with the focus tells its new name, which a screen reader is not
    // told by this Qt's change of a name.
    void languageChanged();
    // A menu has closed and the keyboard is back where it was: Qt gives it
    // back without telling a screen reader, which would go on taking the
    // menu item for the focus and say nothing of the next field.
    void focusReturned();

private:
    void scheduleTelling();
    void tell();
    void describeRow(int row);

    Sources sources_;
    std::set<int> changedRows_;
    bool scheduled_ = false;
    bool silent_ = false;
    bool tellFocusedName_ = false;
    std::vector<QString> toldPanelLines_;
    QWidget* notice_; // shown anew with each thing told
};

} // namespace ui
