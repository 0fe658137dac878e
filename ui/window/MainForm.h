#pragma once

#include "Composition.h"
#include "FormControls.h"
#include "OptionMarks.h"
#include "RecoveryKeeper.h"
#include "RowSpeech.h"
#include "Twips.h"
#include "WindowGeometry.h"
#include "files/FileCommands.h"
#include "model/Worksheet.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "ui/dialogs/AddressOpener.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/print/PrintCommand.h"
#include "worksheet/FieldBehaviour.h"
#include "worksheet/InputModes.h"
#include "worksheet/PeriodPaste.h"
#include "worksheet/RowCommands.h"
#include "worksheet/UndoHistory.h"
#include "worksheet/UnsavedChanges.h"
#include "worksheet/View.h"

#include <QDate>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QScrollArea;

namespace ui {

struct LanguageTargets;

// What the window needs from outside: the settings, the modal windows, the
// clock, the screen and the opener of web and mail addresses.
struct Environment {
    SettingsStore& settings;
    Dialogs& dialogs;
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    QSize screenPixels;
    AddressOpener& addresses = desktopAddressOpener();
};

// The working window. It owns the worksheet; its fields mirror the worksheet's
// texts both ways. Typing writes the worksheet, the worksheet tells the field
// behaviour, and the behaviour answers through the View methods below.
class MainForm : public QMainWindow, private worksheet::View, private WindowGeometry {
public:
    using QMainWindow::setFocus;

    explicit MainForm(Environment environment);
    ~MainForm() override;

    void Form_Load();

    model::Worksheet& sheet() { return sheet_; }
    worksheet::FieldBehaviour& behaviour() { return *behaviour_; }
    const worksheet::UndoHistory& history() const { return *history_; }
    // Opens a file named on the command line as the open command would.
    void openNamedFile(const QString& path);
    // Keeps a copy of unsaved work in folder from now on; without it, none.
    void keepRecoveryIn(const QString& folder) { recovery_->keepIn(folder); }
    // At start, before a command-line file: offers unsaved work that a
    // program which ended left behind.
    void offerLeftWork();
    const Twips& twips() const override { return twips_; }
    const OptionMarks& optionMarks() const { return *optionMarks_; }

    // The widget that holds every control, scrolled inside the window.
    QWidget* client() const;
    QScrollArea* scrollArea() const { return scrollArea_; }

    const FormControls& controls() const { return controls_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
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

    // WindowGeometry
    void setOuterSize(int widthTwips, int heightTwips) override;
    void fitClientToControls() override;

    LanguageTargets languageTargets();
    void languageApplied();
    // Marks the overlapping rows again, in the language in force; only
    // period entry shows them.
    void refreshOverlapMarks();
    // Every row's entry marks and the panel line again, in the language and
    // input mode in force.
    void refreshEntryMarks();

    void buildRows(QWidget* client);
    void buildPanel(QWidget* client);
    void buildMenus();
    void chainTabOrder();
    void connectHandlers();
    void mirrorToWidget(model::Field field, int row);
    void restoreWindowPosition();
    // Each kind of settings problem met so far, once in a run.
    void tellSettingsProblems();
    void setOuterHeight(int twips);
    void placeWindow();
    QSize usualFrame() const;
    void scrollIntoView(QWidget* control);
    void Form_Unload();
    // What leaves the worksheet behind, for the question about unsaved work.
    enum class Leaving { Close, NewWorksheet, OpenFile };
    // Asks about work that would be lost; false when the worksheet is to stay.
    bool mayLeave(Leaving leaving);
    // The panel line under the buttons: the overlaps and stale results, as
    // period entry has them.
    void showPanelLine();
    // The save command; a worksheet written is no longer unsaved.
    bool saveFile();
    files::RecoveryContent copyForRecovery() const;
    void restoreRecovered(const files::RecoveryContent& content);
    void showRecoveryProblem(std::optional<files::FileProblem> problem);
    // Undo or redo, the focus kept where it was when the step put back
    // shows the field again.
    void keepingFocus(const std::function<void()>& step);
    void showOverlapMarks(bool languageChanged);
    void showEnterpriseTypeTexts(model::EnterpriseType type);

    void Raschet_Click();
    void Command3_Click();
    void StartPrint_Click();
    void Exit1_Click();
    void Label5_Click(int row);
    void CopyTable_Click();
    // Pastes periods as one command; with a date field's paste, only a block
    // of periods is taken, a date is left to the field.
    void pastePeriods(const QString& text);
    bool takeDateFieldPaste(const QString& text);
    // The recent files as the menu offers them: one item each, enabled while
    // its file is there, the menu itself while the file commands are.
    void fillRecentMenu();
    void refreshRecentMenuEnabled();
    void openRecentFile(const QString& path);
    void editNote(int row);
    void markOverlap(int row, std::optional<int> otherRow);
    // The row's results and overlap as a screen reader is told them.
    QString spokenRowText(int row) const;
    // What an entry field of a row describes: its mark and its row.
    QString spokenFieldText(model::Field field, int row) const;

    Environment environment_;
    Twips twips_;
    model::Worksheet sheet_;
    std::unique_ptr<worksheet::FieldBehaviour> behaviour_;
    std::unique_ptr<worksheet::RowCommands> rowCommands_;
    std::unique_ptr<worksheet::InputModes> inputModes_;
    std::unique_ptr<files::FileCommands> fileCommands_;
    std::unique_ptr<worksheet::UnsavedChanges> unsavedChanges_;
    std::unique_ptr<worksheet::PeriodPaste> periodPaste_;
    RecentFiles recentFiles_{environment_.settings};
    QMenu* recentMenu_ = nullptr;
    bool fileCommandsEnabled_ = true;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::optional<files::FileProblem> recoveryProblem_;
    PrintCommand printCommand_{this, environment_.dialogs};
    std::unique_ptr<worksheet::UndoHistory> history_;
    bool mirroring_ = false;
    bool unloaded_ = false;
    std::unique_ptr<OptionMarks> optionMarks_;
    // What the window asks for until its frame is known: the outer width and
    // height in twips where they were given, else the inner size it had.
    struct Placement {
        std::optional<int> outerWidth;
        std::optional<int> outerHeight;
        QSize inner;
    };
    Placement& wantedPlacement();
    std::optional<Placement> pendingPlacement_;
    QScrollArea* scrollArea_ = nullptr;

    calc::Overlaps overlaps_;      // as the last calculation found them
    calc::Overlaps shownOverlaps_; // as the result fields show them
    bool staleResults_ = false;
    FormControls controls_{*this};
    std::vector<QWidget*> totalsGroup_;
    std::vector<QWidget*> periodEntryOnly_;
    std::vector<QAction*> fileCommandItems_;
    std::unique_ptr<RowSpeech> rowSpeech_;
    std::vector<QWidget*> headings_; // above the columns of the rows
};

} // namespace ui
