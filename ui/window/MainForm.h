#pragma once

#include "Environment.h"
#include "FormControls.h"
#include "OptionMarks.h"
#include "RowMarks.h"
#include "Twips.h"
#include "WindowBuilder.h"
#include "WindowGeometry.h"
#include "WindowPlacement.h"
#include "WindowWorkings.h"
#include "files/FileCommands.h"
#include "model/Worksheet.h"
#include "settings/RecentFiles.h"
#include "worksheet/UndoHistory.h"
#include "worksheet/View.h"

#include <QMainWindow>
#include <memory>

struct MainFormInternals; // the tests' and benchmarks' way behind the window

namespace ui {

struct LanguageTargets;
class FieldMirror;

// The working window: the View of the worksheet. Its fields mirror the
// worksheet's texts both ways. Typing writes the worksheet, the worksheet
// tells the field behaviour, and the behaviour answers through the View
// methods below. WindowBuilder makes the controls, WindowWorkings holds the
// rules and commands behind them, RowMarks shows the marks.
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
    const worksheet::UndoHistory& history() const { return workings_->history(); }
    // Opens a file named on the command line as the open command would.
    void openNamedFile(const QString& path);
    // Keeps a copy of unsaved work in folder from now on; without it, none.
    void keepRecoveryIn(const QString& folder) { workings_->recovery().keepIn(folder); }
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
    model::Options options() const override { return optionMarks_->options(); }
    void setFocus(model::Field field, int row) override;
    void showPeriodError(int row) override { environment_.dialogs.showPeriodError(this, row); }
    void setNoteMarker(int row, bool hasNote) override;
    void showOverlaps(const calc::Overlaps& overlaps) override { marks_->showOverlaps(overlaps); }
    void showStaleResults(bool stale) override { marks_->showStaleResults(stale); }
    void showEntryMarks(int row, const calc::RowEntryMarks& marks) override {
        marks_->showEntryMarks(row, marks);
    }
    void showFirstMarkedRow(std::optional<int> row) override { marks_->showFirstMarkedRow(row); }
    model::Text today() const override;
    void showTotals(const worksheet::TotalsShown& shown) override;
    void setPeriodEntryShown(bool shown) override;
    void setFileCommandsEnabled(bool enabled) override;
    void markInputMode(model::InputMode mode) override { optionMarks_->markInputMode(mode); }
    void setCaption(const model::Text& caption) override {
        setWindowTitle(QString::fromStdU16String(caption));
    }
    model::Text caption() const override;

    // files::FileWindow, besides the caption
    model::UiLanguage language() const override { return options().language; }
    void recalculateAll() override { workings_->behaviour().recalculateAll(); }
    void storeRows(std::span<const model::RowWrite> writes) override;
    QString lastFolder() const override { return recentFiles_.lastFolder(); }
    void folderUsed(const QString& path) override { recentFiles_.folderUsed(path); }
    void fileUsed(const QString& path) override;

    // WindowGeometry
    void setOuterSize(int widthTwips, int heightTwips) override {
        placement_.setOuterSize(widthTwips, heightTwips);
    }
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
    settings::RecentFiles recentFiles_{environment_.settings};
    std::optional<files::FileProblem> recoveryProblem_;
    std::unique_ptr<WindowWorkings> workings_;
    bool unloaded_ = false;
};

} // namespace ui
