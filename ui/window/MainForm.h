#pragma once

#include "Environment.h"
#include "FormControls.h"
#include "OptionMarks.h"
#include "RecoveryKeeper.h"
#include "Twips.h"
#include "WindowBuilder.h"
#include "WindowGeometry.h"
#include "WindowPlacement.h"
#include "files/FileCommands.h"
#include "model/Worksheet.h"
#include "settings/RecentFiles.h"
#include "ui/print/PrintCommand.h"
#include "worksheet/FieldBehaviour.h"
#include "worksheet/InputModes.h"
#include "worksheet/PeriodPaste.h"
#include "worksheet/RowCommands.h"
#include "worksheet/UndoHistory.h"
#include "worksheet/UnsavedChanges.h"
#include "worksheet/View.h"

#include <QMainWindow>
#include <memory>

struct MainFormInternals; // the tests' and benchmarks' way behind the window

namespace ui {

struct LanguageTargets;
class FieldMirror;
class MenuCommands;
class RowMarks;

// The working window: the View of the worksheet. It owns the worksheet and
// its rules; its fields mirror the worksheet's texts both ways. Typing writes
// the worksheet, the worksheet tells the field behaviour, and the behaviour
// answers through the View methods below. WindowBuilder makes the controls,
// MenuCommands runs the commands, RowMarks shows the marks.
class MainForm : public QMainWindow,
                 private worksheet::View,
                 private files::FileWindow,
                 private WindowGeometry {
public:
    using QMainWindow::setFocus;

    explicit MainForm(Environment environment);
    ~MainForm() override;

    void Form_Load();

    model::Worksheet& sheet() { return sheet_; }
    const worksheet::UndoHistory& history() const { return *history_; }
    // Opens a file named on the command line as the open command would.
    void openNamedFile(const QString& path);
    // Keeps a copy of unsaved work in folder from now on; without it, none.
    void keepRecoveryIn(const QString& folder) { recovery_->keepIn(folder); }
    // At start, before a command-line file: offers unsaved work that a
    // program which ended left behind.
    void offerLeftWork();
    const Twips& twips() const override { return twips_; }

    // The widget that holds every control, scrolled inside the window.
    QWidget* client() const;

    const FormControls& controls() const { return controls_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend struct ::MainFormInternals;

    // worksheet::View
    model::Options options() const override;
    void setFocus(model::Field field, int row) override;
    void showPeriodError(int row) override;
    void setNoteMarker(int row, bool hasNote) override;
    void showOverlaps(const calc::Overlaps& overlaps) override;
    void showStaleResults(bool stale) override;
    void showEntryMarks(int row, const calc::RowEntryMarks& marks) override;
    void showFirstMarkedRow(std::optional<int> row) override;
    model::Text today() const override;
    void showTotals(const worksheet::TotalsShown& shown) override;
    void setPeriodEntryShown(bool shown) override;
    void setFileCommandsEnabled(bool enabled) override;
    void markInputMode(model::InputMode mode) override;
    void setCaption(const model::Text& caption) override;
    model::Text caption() const override;

    // files::FileWindow, besides the caption
    model::UiLanguage language() const override;
    void recalculateAll() override;
    void storeRows(std::span<const model::RowWrite> writes) override;
    QString lastFolder() const override;
    void folderUsed(const QString& path) override;
    void fileUsed(const QString& path) override;

    // WindowGeometry
    void setOuterSize(int widthTwips, int heightTwips) override;
    void fitClientToControls() override;

    LanguageTargets languageTargets();
    void languageApplied();
    void scrollIntoView(QWidget* control);
    void Form_Unload();
    void showRecoveryProblem(std::optional<files::FileProblem> problem);
    void showEnterpriseTypeTexts(model::EnterpriseType type);

    Environment environment_;
    Twips twips_;
    FormControls controls_{*this};
    BuiltWindow built_;
    WindowPlacement placement_{*this, twips_};
    model::Worksheet sheet_;
    std::unique_ptr<OptionMarks> optionMarks_;
    std::unique_ptr<RowMarks> marks_;
    std::unique_ptr<FieldMirror> mirror_;
    std::unique_ptr<worksheet::FieldBehaviour> behaviour_;
    std::unique_ptr<worksheet::RowCommands> rowCommands_;
    std::unique_ptr<worksheet::InputModes> inputModes_;
    std::unique_ptr<files::FileCommands> fileCommands_;
    std::unique_ptr<worksheet::UnsavedChanges> unsavedChanges_;
    std::unique_ptr<worksheet::PeriodPaste> periodPaste_;
    RecentFiles recentFiles_{environment_.settings};
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::optional<files::FileProblem> recoveryProblem_;
    PrintCommand printCommand_{this, environment_.dialogs};
    std::unique_ptr<worksheet::UndoHistory> history_;
    std::unique_ptr<MenuCommands> commands_;
    bool unloaded_ = false;
};

} // namespace ui
