#pragma once

#include "ui/window/MainForm.h"

// What the tests and benchmarks reach behind the window: the worksheet's
// rules it owns.
struct MainFormInternals {
    static worksheet::FieldBehaviour& behaviour(ui::MainForm& form) {
        return form.workings_->behaviour();
    }
    static const ui::OptionMarks& optionMarks(const ui::MainForm& form) {
        return *form.optionMarks_;
    }
};
