/*
 * Implements the Dialogs interface with Qt, so a caller such as the print command needs only a
 * Dialogs reference.
 */
#pragma once

#include "Dialogs.h"

namespace ui {

class QtDialogs : public Dialogs {
public:
    void showPeriodError(QWidget* parent) override;
    std::optional<model::Text> editNote(QWidget* parent, const model::Text& note,
                                        model::UiLanguage language) override;
};

} // namespace ui
