#pragma once

#include "FormControls.h"
#include "RowSpeech.h"
#include "model/Worksheet.h"
#include "worksheet/FieldBehaviour.h"

#include <QString>
#include <functional>

namespace ui {

// The fields and the worksheet's texts, kept alike both ways: typing writes
// the worksheet, and a text the worksheet is given shows in its field
// without coming back as typing. The focus of each field goes to the
// behaviour.
class FieldMirror {
public:
    FieldMirror(const FormControls& controls, model::Worksheet& sheet, RowSpeech& speech);

    // takePaste is offered what is pasted into a date field; it answers
    // whether it took the paste.
    void bind(worksheet::FieldBehaviour& behaviour, std::function<bool(const QString&)> takePaste);
    // Shows the worksheet's text in its field.
    void show(model::Field field, int row);

private:
    const FormControls& controls_;
    model::Worksheet& sheet_;
    RowSpeech& speech_;
    bool mirroring_ = false;
};

} // namespace ui
