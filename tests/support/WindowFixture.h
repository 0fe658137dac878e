#pragma once

#include "support/RecordingAddressOpener.h"
#include "support/ScriptedFileDialogs.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/SettingsStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// A settings store in memory, keys matched without regard to case.
class MemorySettings : public ui::SettingsStore {
public:
    QMap<QString, QString> values; // keys folded to lower case
    bool failing = false;
    QString failingKey; // lower case; only this key's reads fail

    std::optional<QString> read(const QString& key, const QString& fallback) const override {
        if (failing || key.toLower() == failingKey)
            return std::nullopt;
        return values.value(key.toLower(), fallback);
    }
    bool write(const QString& key, const QString& value) override {
        if (failing)
            return false;
        values.insert(key.toLower(), value);
        return true;
    }
};

// Answers the modal windows in advance and counts them.
class ScriptedDialogs : public ScriptedFileDialogsOf<ui::Dialogs> {
public:
    int periodErrors = 0;
    std::optional<model::Text> nextNote;
    model::Text noteShown;

    void showPeriodError(QWidget*) override { ++periodErrors; }
    int noteRow = -1;
    std::optional<model::Text> editNote(QWidget*, int row, const model::Text& note,
                                        model::UiLanguage) override {
        noteRow = row;
        noteShown = note;
        return std::exchange(nextNote, std::nullopt);
    }

    // Where the report goes as a PDF when there is no printer; nothing declines.
    std::optional<QString> pdfPath;
    int pdfOffers = 0;
    int printFailures = 0;
    QString printFailure; // the last message
    // Whether the wait pointer was still up when the failure was shown.
    bool waitCursorAtFailure = false;

    // The preview is accepted unless a test declines it.
    bool printFromPreview = true;
    int previews = 0;
    bool previewReport(QWidget*, const print::Report&, const QPrinterInfo&,
                       model::UiLanguage) override {
        ++previews;
        return printFromPreview;
    }

    QString proposedPdfName;
    std::optional<QString> choosePdfPath(QWidget*, const QString& proposed) override {
        ++pdfOffers;
        proposedPdfName = proposed;
        return pdfPath;
    }
    QStringList pdfsWritten;
    void showPdfWritten(QWidget*, const QString& path, model::UiLanguage) override {
        pdfsWritten << path;
    }
    std::vector<ui::SettingsProblem> settingsProblems;
    void showSettingsProblem(ui::SettingsProblem problem, const QString&) override {
        settingsProblems.push_back(problem);
    }
    // Answers to "Сохранить изменения?", in order; Cancel when none is left.
    std::vector<UnsavedAnswer> saveChangesAnswers;
    int saveChangesAsked = 0;
    UnsavedAnswer askSaveChanges(QWidget*, model::UiLanguage) override {
        ++saveChangesAsked;
        if (saveChangesAnswers.empty())
            return UnsavedAnswer::Cancel;
        const UnsavedAnswer answer = saveChangesAnswers.front();
        saveChangesAnswers.erase(saveChangesAnswers.begin());
        return answer;
    }

    void showPrintFailure(QWidget*, const QString& message) override {
        ++printFailures;
        printFailure = message;
        waitCursorAtFailure = QApplication::overrideCursor() != nullptr;
    }
};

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

    QLineEdit* field(model::Field f, int row) const { return form->rowField(f, row); }
    // The caption as the frame shows it, with the unsaved-changes mark resolved.
    QString caption() const { return form->windowHandle()->title(); }
    void type(model::Field f, int row, const QString& keys) {
        field(f, row)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }

    QSize screen{1024, 768};
    MemorySettings settings;
    ScriptedDialogs dialogs;
    RecordingAddressOpener addresses;
    std::unique_ptr<ui::MainForm> form;
};
