#pragma once

#include "support/WindowFixture.h"

// The real window, started only when the test has filled the store and chosen
// the screen, so that the load's restore steps can be watched.
class StartUpFixture : public WindowFixture {
protected:
    void SetUp() override {}
    void start(QSize screenPixels = {1024, 768}) {
        screen = screenPixels;
        WindowFixture::SetUp();
    }
    bool checked(ui::MenuItem item) const { return form->controls().menuItem(item)->isChecked(); }
    QString stored(const char* key) const { return settings.values.value(QString(key).toLower()); }
};
