#pragma once

#include "support/ControlIds.h"
#include "support/MemorySettings.h"
#include "support/RecordingAddressOpener.h"
#include "support/ScriptedDialogs.h"
#include "ui/window/MainForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// The real window, loaded, shown and active so that focus events arrive.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<ui::MainForm>(ui::Environment{
            settings, dialogs, [] { return QDate(2026, 12, 19); }, screen, addresses});
        form->Form_Load();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QLineEdit* field(model::Field f, int row) const { return form->controls().rowField(f, row); }
    // The caption as the frame shows it, with the unsaved-changes mark resolved.
    QString caption() const { return form->windowHandle()->title(); }
    void type(model::Field f, int row, const QString& keys) {
        field(f, row)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // A whole start date moves the focus on, so the end follows where it went.
    void typePeriod(int row, const QString& start, const QString& end) {
        type(model::Field::StartDate, row, start);
        QTest::keyClicks(QApplication::focusWidget(), end);
    }

    QSize screen{1024, 768};
    MemorySettings settings;
    ScriptedDialogs dialogs;
    RecordingAddressOpener addresses;
    std::unique_ptr<ui::MainForm> form;
};
