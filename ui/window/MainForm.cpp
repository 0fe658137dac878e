#include "MainForm.h"

#include "Composition.h"
#include "ControlText.h"
#include "FieldInputRule.h"
#include "FieldUndoFirst.h"
#include "LineBreaks.h"
#include "NoteMarker.h"
#include "RowLineEdit.h"
#include "ScreenLayouts.h"
#include "ScreenPlacement.h"
#include "SpokenText.h"
#include "TextBoxFocus.h"
#include "TextBoxKeys.h"
#include "files/TypedRows.h"
#include "model/DateText.h"
#include "model/LanguageTexts.h"
#include "settings/SettingsKeys.h"
#include "ui/dialogs/FileMessages.h"
#include "ui/dialogs/HelpMenu.h"
#include "ui/language/Captions.h"
#include "ui/language/InterfaceLanguage.h"
#include "ui/language/LanguageText.h"
#include "ui/print/PrintCommand.h"
#include "worksheet/PastedPeriods.h"
#include "worksheet/WorksheetTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

namespace ui {

using model::Field;

namespace {

constexpr int narrowScreenLimit = 801; // pixels; narrower screens get a shorter window
constexpr int narrowScreenOuterHeight = 8595;
const QColor overlapColour(255, 190, 170);
const QString modifiedMark = QStringLiteral("[*]");
const QColor panelWarningColour(160, 0, 0);

int readTwips(const std::optional<QString>& text) {
    return text ? text->toInt() : 0;
}

} // namespace

MainForm::MainForm(Environment environment)
    : environment_(std::move(environment)), twips_(screen()->logicalDotsPerInch()) {
    setObjectName("MainForm");
    setWindowTitle(QString::fromUtf16(model::russianTexts.title));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(177, 177, 177));
    setPalette(p);

    // The composition keeps its places and sizes; a window smaller than it
    // scrolls instead of cutting rows and buttons off.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    buildRows(client);
    buildPanel(client);
    scrollArea_->setWidget(client);
    fitClientToControls();
    setCentralWidget(scrollArea_);
    buildMenus();
    optionMarks_ = std::make_unique<OptionMarks>(
        OptionMarks::Marks{
            controls_.menuItem(MenuItem::dayout), controls_.menuItem(MenuItem::kof05),
            controls_.menuItem(MenuItem::gragd), controls_.menuItem(MenuItem::Sila),
            controls_.menuItem(MenuItem::SelPeriod), controls_.menuItem(MenuItem::SelInterval),
            controls_.menuItem(MenuItem::Russian), controls_.menuItem(MenuItem::Ukraine)},
        environment_.settings,
        [this](model::EnterpriseType type) { showEnterpriseTypeTexts(type); });
    chainTabOrder();
    setSpokenTexts(controls_, model::UiLanguage::Russian);
    rowSpeech_ = std::make_unique<RowSpeech>(
        RowSpeech::Sources{controls_,
                           {static_cast<QLabel*>(controls_.panel(Panel::OverlapWarning)),
                            static_cast<QLabel*>(controls_.panel(Panel::EntryWarning))},
                           [this] { return options().language; },
                           [this] { return options().inputMode == model::InputMode::Period; },
                           [this](int row) { return spokenRowText(row); },
                           [this](Field field, int row) { return spokenFieldText(field, row); }});

    // The mirror comes first, so that the behaviour sees the fields already showing
    // what the worksheet holds.
    sheet_.addObserver([this](Field field, int row) { mirrorToWidget(field, row); });
    behaviour_ =
        std::make_unique<worksheet::FieldBehaviour>(sheet_, static_cast<worksheet::View&>(*this));
    rowCommands_ = std::make_unique<worksheet::RowCommands>(sheet_, *behaviour_,
                                                            static_cast<worksheet::View&>(*this));
    inputModes_ = std::make_unique<worksheet::InputModes>(sheet_, *behaviour_,
                                                          static_cast<worksheet::View&>(*this));
    fileCommands_ = std::make_unique<files::FileCommands>(
        sheet_, environment_.dialogs,
        files::FileCommands::Window{[this] { return options().language; },
                                    [this](const model::Text& caption) { setCaption(caption); },
                                    [this] { behaviour_->recalculateAll(); },
                                    [this](std::span<const model::RowWrite> writes) {
                                        behaviour_->writeRows(
                                            writes, worksheet::AfterWriting::LeaveToCaller);
                                    },
                                    [this] { return recentFiles_.lastFolder(); },
                                    [this](const QString& path) { recentFiles_.folderUsed(path); },
                                    [this](const QString& path) {
                                        recentFiles_.fileUsed(path);
                                        refreshRecentMenuEnabled();
                                    }});
    periodPaste_ = std::make_unique<worksheet::PeriodPaste>(
        sheet_, *behaviour_,
        worksheet::PeriodPaste::Window{
            [this] { return environment_.dialogs.askReplaceFilledRows(this, options().language); },
            [this](const worksheet::PeriodPaste::Count& count) {
                environment_.dialogs.showPasteCount(this, count, options().language);
            }});
    sheet_.setText(Field::CalendarTotal,
                   fromEditorText(editorText(*controls_.textBox(Field::CalendarTotal))));
    sheet_.setText(Field::PreferentialTotal, model::russianTexts.emptyTotal);
    recovery_ = std::make_unique<RecoveryKeeper>(
        this,
        RecoveryKeeper::Window{
            [this] { return copyForRecovery(); }, [this] { return unsavedChanges_->any(); },
            [this](std::optional<files::FileProblem> problem) { showRecoveryProblem(problem); },
            [this](const files::RecoveryContent& content) { restoreRecovered(content); }});
    unsavedChanges_ = std::make_unique<worksheet::UnsavedChanges>(sheet_, [this](bool unsaved) {
        setWindowModified(unsaved);
        if (!unsaved)
            recovery_->discard();
    });
    sheet_.addObserver([this](Field, int) { recovery_->changed(); });
    history_ = std::make_unique<worksheet::UndoHistory>(sheet_, *behaviour_, *inputModes_,
                                                        static_cast<worksheet::View&>(*this));
    connectHandlers();

    // The column headings stay at the top of the view while the rows scroll
    // under them.
    connect(scrollArea_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        for (QWidget* heading : headings_) {
            heading->move(heading->x(), top);
            heading->raise();
        }
    });
    // F10 takes the keyboard to the menu bar, as on the desktops around it.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    // A field that takes the focus below or beside the part in view, by Tab
    // or by the automatic moves, is scrolled into view.
    // The focus leaving a field ends its edit: a copy is kept for recovery.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && this->client()->isAncestorOf(now))
            scrollIntoView(now);
        if (old && this->client()->isAncestorOf(old))
            recovery_->stepEnded();
    });

    resize(twips_.toPixels(clientWidth),
           twips_.toPixels(clientHeight) + menuBar()->sizeHint().height());
}

QWidget* MainForm::client() const {
    return scrollArea_->widget();
}

// The whole control and half a row around it, not just its text cursor.
void MainForm::scrollIntoView(QWidget* control) {
    const QRect place(control->mapTo(client(), QPoint(0, 0)), control->size());
    // Clear of the column headings above the rows, too.
    const int margin = twips_.toPixels(rowPitch) / 2 + headings_.front()->height();
    scrollArea_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + margin,
                               place.height() / 2 + margin);
}

void MainForm::fitClientToControls() {
    QRect extent;
    for (QWidget* control : controls_.all())
        extent |= control->geometry();
    client()->resize(extent.right() + 1 + twips_.toPixels(clientMarginRight),
                     extent.bottom() + 1 + twips_.toPixels(clientMarginBottom));
}

// Destroying the widgets moves the focus, which must not reach the members gone by then.
MainForm::~MainForm() {
    disconnect(qApp, nullptr, this, nullptr);
}

void MainForm::buildRows(QWidget* client) {
    const QFont font = makeFont(rowFont);
    for (const RowColumn& column : rowColumns()) {
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            const QString name = rowControlName(column, row);
            const QRect place =
                twips_.rect(column.left, firstRowTop + rowPitch * row, column.width, column.height);
            QWidget* widget = nullptr;
            if (column.field == Field::Note) {
                auto* marker = new NoteMarker(client);
                marker->setText(QString::fromUtf16(model::russianTexts.label5));
                controls_.addNoteMarker(row, marker);
                marker->onClick = [this, row] { Label5_Click(row); };
                widget = marker;
            } else {
                auto* edit = new RowLineEdit(client);
                edit->setAlignment(column.alignment | Qt::AlignVCenter);
                edit->setReadOnly(column.readOnly);
                if (auto limit = model::lengthLimit(column.field))
                    edit->setValidator(
                        new FieldInputRule(*limit, column.field == Field::Coefficient, edit));
                if (column.tooltip)
                    edit->setToolTip(languageText(model::UiLanguage::Russian, column.tooltip));
                edit->setTextMargins(0, 0, 0, 0);
                controls_.addRowField(column.field, row, edit);
                widget = edit;
            }
            widget->setObjectName(name);
            widget->setFont(font);
            widget->setGeometry(place);
        }
    }
}

void MainForm::buildPanel(QWidget* client) {
    const QColor grey(177, 177, 177);
    for (const PanelControl& c : panelControls()) {
        const QString text = QString::fromUtf16(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Kind::Label: {
            auto* label = new QLabel(text, client);
            label->setWordWrap(c.wordWrap);
            label->setAlignment(c.top == 0 ? Qt::AlignHCenter | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
            if (c.top == 0) {
                label->setAutoFillBackground(true);
                headings_.push_back(label);
            }
            widget = label;
            break;
        }
        case Kind::MultiLineEdit: {
            auto* box = new QPlainTextEdit(client);
            box->setPlainText(toEditorText(c.text));
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box->setWordWrapMode(QTextOption::WordWrap);
            if (!c.border) {
                box->setFrameShape(QFrame::NoFrame);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                QPalette p = box->palette();
                p.setColor(QPalette::Base, grey);
                box->setPalette(p);
            }
            widget = box;
            break;
        }
        case Kind::Button:
            widget = new QPushButton(text, client);
            break;
        }
        widget->setObjectName(c.name);
        widget->setFont(makeFont(c.font));
        widget->setGeometry(twips_.rect(c.left, c.top, c.width, c.height));
        if (c.kind == Kind::Label)
            widget->setAccessibleName(spokenText(text));
        widget->setVisible(!c.hidden);
        controls_.addPanel(c.id, widget);
        if (c.inTotalsGroup)
            totalsGroup_.push_back(widget);
        if (c.periodEntryOnly)
            periodEntryOnly_.push_back(widget);
    }
    // The totals are the program's to write: a key typed there would change
    // a figure the report prints.
    for (Field total : {Field::CalendarTotal, Field::PreferentialTotal})
        controls_.textBox(total)->setReadOnly(true);
    for (Panel line : {Panel::OverlapWarning, Panel::EntryWarning}) {
        QPalette warning = controls_.panel(line)->palette();
        warning.setColor(QPalette::WindowText, panelWarningColour);
        controls_.panel(line)->setPalette(warning);
    }
}

// Row by row (start, end, coefficient, note marker), then the name, the
// totals and the buttons. The results are read-only and left out; in interval
// entry the preferential result is typed into and joins the chain.
void MainForm::chainTabOrder() {
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        for (Field field : {Field::StartDate, Field::EndDate, Field::Coefficient,
                            Field::CalendarResult, Field::PreferentialResult})
            chain(controls_.rowField(field, row));
        chain(controls_.noteMarker(row));
        controls_.rowField(Field::CalendarResult, row)->setFocusPolicy(Qt::ClickFocus);
        controls_.rowField(Field::PreferentialResult, row)->setFocusPolicy(Qt::ClickFocus);
    }
    for (Panel id :
         {Panel::Name, Panel::CalendarTotal, Panel::PreferentialTotal, Panel::InsertButton,
          Panel::DeleteButton, Panel::DateButton, Panel::PrintButton})
        chain(controls_.panel(id));
    for (Field box : {Field::EmployeeName, Field::CalendarTotal, Field::PreferentialTotal})
        letTabLeave(controls_.textBox(box));
}

void MainForm::buildMenus() {
    std::vector<QMenu*> open; // the submenu of each level being filled
    const std::span<const MenuEntry> tree = menuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& e = tree[i];
        const QString caption = QString::fromUtf16(e.caption);
        const bool submenu =
            (i + 1 < tree.size() && tree[i + 1].level > e.level) || e.role == MenuRole::RecentFiles;
        open.resize(static_cast<std::size_t>(e.level));
        QAction* action = nullptr;
        if (submenu) {
            QMenu* menu =
                e.level == 0 ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(e.name);
            connect(menu, &QMenu::aboutToHide, this, [this] { rowSpeech_->focusReturned(); });
            open.push_back(menu);
            action = menu->menuAction();
        } else {
            action = e.level == 0 ? menuBar()->addAction(caption) : open.back()->addAction(caption);
            action->setCheckable(e.checkable);
            action->setChecked(e.checked);
            if (e.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        }
        action->setObjectName(e.name);
        controls_.addMenuItem(e.id, action);
        switch (e.role) {
        case MenuRole::FileCommand:
        case MenuRole::PeriodEntryOnly:
            fileCommandItems_.push_back(action);
            break;
        case MenuRole::RecentFiles:
            recentMenu_ = open.back();
            break;
        case MenuRole::None:
            break;
        }
    }
}

void MainForm::connectHandlers() {
    for (const RowColumn& column : rowColumns()) {
        if (column.field == Field::Note)
            continue;
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            RowLineEdit* edit = controls_.rowField(column.field, row);
            const Field field = column.field;
            connect(edit, &QLineEdit::textChanged, this, [this, field, row](const QString& text) {
                if (!mirroring_)
                    sheet_.setText(field, row, text.toStdU16String());
            });
            edit->onFocusGained = [this, field, row] { behaviour_->focusGained(field, row); };
            if (field == Field::StartDate || field == Field::EndDate)
                edit->takePaste = [this](const QString& text) { return takeDateFieldPaste(text); };
            edit->onFocusLost = [this, field, row] { behaviour_->focusLost(field, row); };
        }
    }
    for (Field field : {Field::EmployeeName, Field::CalendarTotal, Field::PreferentialTotal}) {
        QPlainTextEdit* box = controls_.textBox(field);
        connect(box, &QPlainTextEdit::textChanged, this, [this, field, box] {
            if (!mirroring_)
                sheet_.setText(field, fromEditorText(editorText(*box)));
        });
        reportFocus(
            box, [this, field] { behaviour_->focusGained(field, 0); },
            [this, field] { behaviour_->focusLost(field, 0); });
    }

    // Qt flips a checkable item's mark before the handler runs; the handlers
    // decide the marks themselves, from the state before the click.
    auto onClick = [this](MenuItem item, auto handler) {
        QAction* action = controls_.menuItem(item);
        connect(action, &QAction::triggered, this, [this, action, handler](bool checked) {
            if (action->isCheckable())
                action->setChecked(!checked);
            handler();
            recovery_->stepEnded();
        });
    };
    // Commands are undone and redone as one step each.
    auto recorded = [this](auto command) { return [this, command] { history_->record(command); }; };
    onClick(MenuItem::Raschet, recorded([this] { Raschet_Click(); }));
    onClick(MenuItem::TekData, recorded([this] { behaviour_->currentDateCommand(); }));
    onClick(MenuItem::Exit1, [this] { Exit1_Click(); });
    const auto insertRow = recorded([this] { rowCommands_->insertRow(); });
    const auto deleteRow = recorded([this] { rowCommands_->deleteRow(); });
    const auto newWorksheet = recorded([this] {
        rowCommands_->newWorksheet();
        fileCommands_->unlink();
    });
    onClick(MenuItem::NewSchet, [this, newWorksheet] {
        if (mayLeave(Leaving::NewWorksheet))
            newWorksheet();
    });
    onClick(MenuItem::AddStr, insertRow);
    onClick(MenuItem::DelStr, deleteRow);
    onClick(MenuItem::SelPeriod, recorded([this] { inputModes_->SelPeriod_Click(); }));
    onClick(MenuItem::SelInterval, recorded([this] { inputModes_->SelInterval_Click(); }));
    onClick(MenuItem::SaveFile, [this] { saveFile(); });
    const auto openFile = recorded([this] {
        if (fileCommands_->OpenFile_Click())
            unsavedChanges_->markSaved();
    });
    onClick(MenuItem::OpenFile, [this, openFile] {
        if (mayLeave(Leaving::OpenFile))
            openFile();
    });
    onClick(MenuItem::CopyTable, [this] { CopyTable_Click(); });
    onClick(MenuItem::PastePeriods, [this] { pastePeriods(QGuiApplication::clipboard()->text()); });
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    refreshRecentMenuEnabled();
    onClick(MenuItem::Undo, [this] { keepingFocus([this] { history_->undo(); }); });
    onClick(MenuItem::Redo, [this] { keepingFocus([this] { history_->redo(); }); });
    // The clerks' other programs redo with Ctrl+Y.
    controls_.menuItem(MenuItem::Redo)
        ->setShortcuts(
            {controls_.menuItem(MenuItem::Redo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    history_->setOffers([this](bool canUndo, bool canRedo) {
        controls_.menuItem(MenuItem::Undo)->setEnabled(canUndo);
        controls_.menuItem(MenuItem::Redo)->setEnabled(canRedo);
    });
    auto* fieldUndoFirst = new FieldUndoFirst(this);
    for (QWidget* field : controls_.all())
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field))
            field->installEventFilter(fieldUndoFirst);
    onClick(MenuItem::StartPrint, [this] { StartPrint_Click(); });
    // They recalculate nothing; the results they leave behind say so. An
    // option that cannot be kept for the next start is told when it is chosen.
    const auto switched = [this](auto option) {
        return [this, option] {
            option();
            behaviour_->optionSwitched();
            tellSettingsProblems();
        };
    };
    onClick(MenuItem::dayout, switched([this] { optionMarks_->dayout_Click(); }));
    onClick(MenuItem::kof05, switched([this] { optionMarks_->kof05_Click(); }));
    onClick(MenuItem::gragd, switched([this] { optionMarks_->gragd_Click(); }));
    onClick(MenuItem::Sila, switched([this] { optionMarks_->Sila_Click(); }));
    // A language switch is told after its step, which stays as it was.
    const auto thenTold = [this](auto command) {
        return [this, command] {
            command();
            tellSettingsProblems();
        };
    };
    onClick(MenuItem::Russian, thenTold(recorded([this] { Russian_Click(languageTargets()); })));
    onClick(MenuItem::Ukraine, thenTold(recorded([this] { Ukraine_Click(languageTargets()); })));
    onClick(MenuItem::monit640, [this] { monit640_Click(controls_, *this); });
    onClick(MenuItem::Monit600, [this] { monit600_Click(controls_, *this); });
    onClick(MenuItem::MyContestHelp, [] { MyContestHelp_Click(); });
    onClick(MenuItem::HelpOnline, [this] { HelpOnline_Click(environment_.addresses); });
    onClick(MenuItem::MyAbout, [this] {
        const model::Options o = options();
        MyAbout_Click(this, o.enterpriseType, o.language, environment_.addresses);
    });
    const auto onButton = [this](Panel button, auto handler) {
        connect(static_cast<QPushButton*>(controls_.panel(button)), &QPushButton::clicked, this,
                [this, handler] {
                    handler();
                    recovery_->stepEnded();
                });
    };
    onButton(Panel::InsertButton, insertRow);
    onButton(Panel::DeleteButton, deleteRow);
    onButton(Panel::DateButton, [this] { history_->record([this] { Command3_Click(); }); });
    onButton(Panel::PrintButton, [this] { StartPrint_Click(); });
}

void MainForm::mirrorToWidget(Field field, int row) {
    const QString text = QString::fromStdU16String(sheet_.text(field, row));
    mirroring_ = true;
    if (field == Field::Note) {
        // Notes have no field of their own; the markers show them when refreshed.
    } else if (model::isRowField(field)) {
        RowLineEdit* edit = controls_.rowField(field, row);
        if (edit->text() != text) {
            edit->showText(text);
            if (field == Field::CalendarResult || field == Field::PreferentialResult)
                rowSpeech_->rowChanged(row);
        }
    } else {
        QPlainTextEdit* box = controls_.textBox(field);
        const QString shown = toEditorText(sheet_.text(field, row));
        if (editorText(*box) != shown)
            box->setPlainText(shown);
        // A screen reader reads a field line by line, and a total wraps:
        // its description holds it whole.
        if (field != Field::EmployeeName)
            box->setAccessibleDescription(spokenText(shown.simplified()));
    }
    mirroring_ = false;
}

model::Options MainForm::options() const {
    return optionMarks_->options();
}

void MainForm::showEnterpriseTypeTexts(model::EnterpriseType type) {
    for (const TypeCaption& caption : enterpriseTypeCaptions()) {
        const QString text = QString::fromUtf16(
            type == model::EnterpriseType::Civil ? caption.civil : caption.force);
        if (caption.control)
            setControlText(controls_.panel(*caption.control), text);
        else
            setWindowTitle(text);
    }
}

void MainForm::setFocus(Field field, int row) {
    controls_.rowField(field, row)->setFocus(Qt::OtherFocusReason);
}

void MainForm::showPeriodError(int row) {
    environment_.dialogs.showPeriodError(this, row);
}

void MainForm::showTotals(const worksheet::TotalsShown& shown) {
    for (QWidget* control : totalsGroup_) {
        if (control == controls_.panel(Panel::PreferentialTotal))
            control->setVisible(shown.preferential);
        else if (control == controls_.panel(Panel::TotalsHeading))
            control->setVisible(shown.heading);
        else
            control->setVisible(shown.calendar);
    }
}

// Row by row in the order of the fields, so that a focused field being hidden
// hands its focus on along the rows as it always has.
void MainForm::setPeriodEntryShown(bool shown) {
    for (QWidget* control : periodEntryOnly_)
        control->setVisible(shown);
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        for (Field field : {Field::StartDate, Field::EndDate, Field::Coefficient})
            controls_.rowField(field, row)->setVisible(shown);
        QLineEdit* result = controls_.rowField(Field::PreferentialResult, row);
        result->setReadOnly(shown);
        result->setFocusPolicy(shown ? Qt::ClickFocus : Qt::StrongFocus);
        controls_.rowField(Field::CalendarResult, row)->setVisible(shown);
        controls_.noteMarker(row)->setVisible(shown);
    }
    // The overlap marks are period entry's too; they come back with its next check.
    if (!shown)
        showOverlapMarks(false);
    refreshEntryMarks();
    showPanelLine();
}

void MainForm::setFileCommandsEnabled(bool enabled) {
    for (QAction* item : fileCommandItems_)
        item->setEnabled(enabled);
    fileCommandsEnabled_ = enabled;
    refreshRecentMenuEnabled();
}

void MainForm::markInputMode(model::InputMode mode) {
    optionMarks_->markInputMode(mode);
}

void MainForm::setNoteMarker(int row, bool hasNote) {
    // Named anew only on a change: the refresh runs 900 times in a recalculation.
    if (controls_.noteMarker(row)->showHasNote(hasNote))
        controls_.noteMarker(row)->setAccessibleName(
            noteMarkerName(options().language, row, hasNote));
}

void MainForm::showOverlaps(const calc::Overlaps& overlaps) {
    overlaps_ = overlaps;
    showOverlapMarks(false);
}

void MainForm::refreshOverlapMarks() {
    showOverlapMarks(true);
}

LanguageTargets MainForm::languageTargets() {
    return {controls_, sheet_, *optionMarks_, [this] { languageApplied(); }};
}

// The reset leaves totals that contradict the rows, and the report prints
// them: once totals are shown in period entry, write them again at once.
void MainForm::languageApplied() {
    if (options().inputMode == model::InputMode::Period &&
        !controls_.panel(Panel::CalendarTotal)->isHidden())
        behaviour_->calculation().refreshTotals();
    refreshOverlapMarks();
    refreshEntryMarks();
    if (recoveryProblem_)
        showRecoveryProblem(recoveryProblem_);
    rowSpeech_->languageChanged();
}

// Only rows whose mark changes are touched: the check runs after every keystroke.
void MainForm::showOverlapMarks(bool languageChanged) {
    const bool periodEntry = options().inputMode == model::InputMode::Period;
    for (std::size_t i = 0; i < overlaps_.size(); ++i) {
        const std::optional<int> wanted = periodEntry ? overlaps_[i] : std::nullopt;
        if (wanted == shownOverlaps_[i] && !(languageChanged && wanted))
            continue;
        shownOverlaps_[i] = wanted;
        markOverlap(static_cast<int>(i), wanted);
    }
    showPanelLine();
}

void MainForm::showStaleResults(bool stale) {
    staleResults_ = stale;
    showPanelLine();
}

// The line grows downwards when its texts need more room than the
// composition gives it, and the line below it moves down as far.
void MainForm::showPanelLine() {
    const model::UiLanguage language = options().language;
    QStringList lines;
    if (calc::anyOverlap(shownOverlaps_))
        lines << languageText(language, &model::LanguageTexts::overlapWarning);
    if (staleResults_ && options().inputMode == model::InputMode::Period)
        lines << languageText(language, &model::LanguageTexts::staleResults);
    auto* line = static_cast<QLabel*>(controls_.panel(Panel::OverlapWarning));
    const QString text = lines.join(QLatin1Char('\n'));
    if (line->text() != text) {
        line->setText(text);
        line->setAccessibleName(spokenText(text));
        const int height = twips_.toPixels(panelControl(Panel::OverlapWarning).height);
        line->resize(line->width(), std::max(height, line->heightForWidth(line->width())));
        QWidget* below = controls_.panel(Panel::EntryWarning);
        below->move(below->x(), std::max(twips_.toPixels(panelControl(Panel::EntryWarning).top),
                                         line->geometry().bottom() + 1));
    }
    line->setVisible(!lines.isEmpty());
    rowSpeech_->panelLineChanged();
}

void MainForm::markOverlap(int row, std::optional<int> otherRow) {
    rowSpeech_->rowChanged(row);
    const model::UiLanguage language = options().language;
    for (Field result : {Field::CalendarResult, Field::PreferentialResult}) {
        RowLineEdit* field = controls_.rowField(result, row);
        if (!otherRow) {
            field->setPalette(QPalette());
            field->setMark(std::nullopt);
            field->setToolTip(columnTip(result, language));
            field->setAccessibleDescription({});
            continue;
        }
        QPalette marked;
        marked.setColor(QPalette::Base, overlapColour);
        field->setPalette(marked);
        field->setMark(MarkKind::Overlap);
        const QString text =
            languageText(language, &model::LanguageTexts::overlapsWithRow).arg(*otherRow + 1);
        field->setToolTip(text);
        field->setAccessibleDescription(spokenText(text));
    }
}

// Only period entry shows the marks; the worksheet keeps them in either mode.
void MainForm::showEntryMarks(int row, const calc::RowEntryMarks& marks) {
    const model::Options o = options();
    const bool periodEntry = o.inputMode == model::InputMode::Period;
    const std::pair<Field, const calc::EntryMark&> entries[] = {
        {Field::StartDate, marks.startDate},
        {Field::EndDate, marks.endDate},
        {Field::Coefficient, marks.coefficient},
    };
    for (const auto& [entry, mark] : entries) {
        RowLineEdit* field = controls_.rowField(entry, row);
        if (!periodEntry || !mark) {
            field->setMark(std::nullopt);
            field->setToolTip(columnTip(entry, o.language));
            continue;
        }
        field->setMark(MarkKind::Mistyped);
        const QString text = QString::fromStdU16String(calc::entryMarkText(mark, o.language));
        field->setToolTip(text);
    }
    rowSpeech_->rowChanged(row);
}

void MainForm::showFirstMarkedRow(std::optional<int> firstMarked) {
    const model::Options o = options();
    const std::optional<int> row =
        o.inputMode == model::InputMode::Period ? firstMarked : std::nullopt;
    auto* line = static_cast<QLabel*>(controls_.panel(Panel::EntryWarning));
    if (row) {
        const QString text = QString::fromStdU16String(calc::checkRowText(*row, o.language));
        line->setText(text);
        line->setAccessibleName(spokenText(text));
    }
    line->setVisible(row.has_value());
    rowSpeech_->panelLineChanged();
}

void MainForm::refreshEntryMarks() {
    const worksheet::EntryMarking& marking = behaviour_->entryMarking();
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        showEntryMarks(row, marking.marks(row));
    showFirstMarkedRow(marking.firstMarkedRow());
}

QString MainForm::spokenRowText(int row) const {
    const model::UiLanguage language = options().language;
    const model::PeriodRow& r = sheet_.row(row);
    QStringList parts;
    if (!r.calendarResult.empty() || !r.preferentialResult.empty())
        parts << QStringLiteral("%1 %2, %3 %4")
                     .arg(columnTip(Field::CalendarResult, language),
                          QString::fromStdU16String(r.calendarResult),
                          columnTip(Field::PreferentialResult, language),
                          QString::fromStdU16String(r.preferentialResult));
    if (const std::optional<int> other = shownOverlaps_[static_cast<std::size_t>(row)])
        parts << languageText(language, &model::LanguageTexts::overlapsWithRow).arg(*other + 1);
    return spokenText(parts.join(QStringLiteral(". ")));
}

// A field's mark, if it has one, and then its row.
QString MainForm::spokenFieldText(Field field, int row) const {
    const RowLineEdit* edit = controls_.rowField(field, row);
    QStringList parts;
    if (edit->mark() == MarkKind::Mistyped)
        parts << spokenText(edit->toolTip());
    const QString rowText = spokenRowText(row);
    if (!rowText.isEmpty())
        parts << rowText;
    return parts.join(QStringLiteral(". "));
}

model::Text MainForm::today() const {
    const QDate d = environment_.today();
    return model::dateText(d.day(), d.month(), d.year());
}

void MainForm::setCaption(const model::Text& caption) {
    setWindowTitle(QString::fromStdU16String(caption));
}

model::Text MainForm::caption() const {
    QString shown = windowTitle();
    if (shown.endsWith(modifiedMark))
        shown.chop(modifiedMark.size());
    return shown.toStdU16String();
}

// The layout menu keeps "Другое" checked on a 640 x 480 screen. From the
// options on, a step whose store fails is skipped.
void MainForm::Form_Load() {
    if (environment_.screenPixels == QSize(640, 480))
        applyCompactLayout(controls_, *this);
    restoreWindowPosition();
    if (environment_.screenPixels.width() < narrowScreenLimit)
        setOuterHeight(narrowScreenOuterHeight);
    optionMarks_->restoreDayout();
    optionMarks_->restoreKof05();
    const std::optional<QString> enterpriseType = optionMarks_->readEnterpriseType();
    static_cast<QPushButton*>(controls_.panel(Panel::DateButton))
        ->setText(QString::fromStdU16String(today()));
    optionMarks_->applyEnterpriseType(enterpriseType);
    restoreLanguage(languageTargets());
    // The steps above have read and written all they could; the clerk hears of
    // what went wrong once, before working with defaults in its place.
    tellSettingsProblems();
    // What the load wrote (the totals in the stored language) is no step to undo.
    history_->forget();
}

void MainForm::tellSettingsProblems() {
    for (const SettingsProblem problem : environment_.settings.problemsToTell())
        environment_.dialogs.showSettingsProblem(problem, environment_.settings.location());
}

void MainForm::setOuterSize(int widthTwips, int heightTwips) {
    wantedPlacement().outerWidth = widthTwips;
    wantedPlacement().outerHeight = heightTwips;
    placeWindow();
}

void MainForm::setOuterHeight(int twips) {
    wantedPlacement().outerHeight = twips;
    placeWindow();
}

MainForm::Placement& MainForm::wantedPlacement() {
    if (!pendingPlacement_)
        pendingPlacement_ = Placement{{}, {}, size()};
    return *pendingPlacement_;
}

// The outer size asked for, shrunk to the available area of the screen the
// window lands on, and the whole window moved inside that area. The stored
// position is not touched: the window is only placed for this start.
void MainForm::placeWindow() {
    const Placement& wanted = wantedPlacement();
    const QSize reportedFrame = frameGeometry().size() - size();
    const QSize frameExtra = reportedFrame.height() > 0 ? reportedFrame : usualFrame();
    const QSize outer(wanted.outerWidth ? twips_.toPixels(*wanted.outerWidth)
                                        : wanted.inner.width() + frameExtra.width(),
                      wanted.outerHeight ? twips_.toPixels(*wanted.outerHeight)
                                         : wanted.inner.height() + frameExtra.height());
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    QRect placed = keepInsideAvailableArea(QRect(pos(), outer), areas);
    // A window made shorter than asked for needs room for the scroll bar
    // beside the rows, so that it does not scroll sideways too; and the other
    // way round.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize roomForBars(placed.height() < outer.height() ? bar : 0,
                            placed.width() < outer.width() ? bar : 0);
    if (!roomForBars.isNull())
        placed = keepInsideAvailableArea(QRect(pos(), outer + roomForBars), areas);
    resize(placed.size() - frameExtra);
    move(placed.topLeft());
    // The frame is known only some time after the window is shown; until then
    // the window is placed again whenever it moves or resizes.
    if (reportedFrame.height() > 0)
        pendingPlacement_.reset();
}

// The window manager reports the frame only after the window is shown. Until
// then room is kept for a title bar and borders as the style draws them, so
// that the window is not shown reaching off the screen first, to jump back a
// moment later.
QSize MainForm::usualFrame() const {
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return {2 * border, title + 2 * border};
}

bool MainForm::event(QEvent* event) {
    // Every caption carries the place of the unsaved-changes mark.
    if (event->type() == QEvent::WindowTitleChange && !windowTitle().endsWith(modifiedMark))
        setWindowTitle(windowTitle() + modifiedMark);
    const bool handled = QMainWindow::event(event);
    // Only the events that come with a change of place, size or visibility
    // can bring the frame; the others are not worth a resize.
    const QEvent::Type type = event->type();
    const bool mayBringFrame = type == QEvent::Show || type == QEvent::Move ||
                               type == QEvent::Resize || type == QEvent::Expose;
    if (pendingPlacement_ && isVisible() && mayBringFrame)
        placeWindow();
    return handled;
}

void MainForm::restoreWindowPosition() {
    const int left = readTwips(readSetting(environment_.settings, SettingsKey::YPol));
    const int top = readTwips(readSetting(environment_.settings, SettingsKey::XPol));
    move(twips_.toPixels(left), twips_.toPixels(top));
    placeWindow();
}

void MainForm::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    writeSetting(environment_.settings, SettingsKey::XPol, QString::number(twips_.fromPixels(y())));
    writeSetting(environment_.settings, SettingsKey::YPol, QString::number(twips_.fromPixels(x())));
}

void MainForm::keepingFocus(const std::function<void()>& step) {
    QWidget* focused = QApplication::focusWidget();
    step();
    if (focused && focused != QApplication::focusWidget() && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

bool MainForm::saveFile() {
    const bool saved = fileCommands_->SaveFile_Click();
    if (saved)
        unsavedChanges_->markSaved();
    return saved;
}

// Interval entry offers no save: no file holds the intervals, and there the
// clerk is asked only whether to go on without them.
bool MainForm::mayLeave(Leaving leaving) {
    if (options().inputMode == model::InputMode::Interval) {
        if (leaving == Leaving::OpenFile ||
            (!inputModes_->intervalsTyped() && !unsavedChanges_->anyBesidesName()))
            return true;
        return environment_.dialogs.askLeaveIntervals(
            this, options().language,
            leaving == Leaving::Close ? Dialogs::LeavingIntervals::Close
                                      : Dialogs::LeavingIntervals::NewWorksheet);
    }
    if (!unsavedChanges_->any())
        return true;
    switch (environment_.dialogs.askSaveChanges(this, options().language)) {
    case Dialogs::UnsavedAnswer::Save:
        return saveFile();
    case Dialogs::UnsavedAnswer::Discard:
        return true;
    case Dialogs::UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!mayLeave(Leaving::Close)) {
        event->ignore();
        return;
    }
    recovery_->discard();
    Form_Unload();
    event->accept();
}

void MainForm::Raschet_Click() {
    behaviour_->recalculateAll();
}
void MainForm::Command3_Click() {
    behaviour_->currentDateCommand();
}

// Results that do not follow the options are never printed unnoticed.
void MainForm::StartPrint_Click() {
    if (staleResults_ && options().inputMode == model::InputMode::Period) {
        switch (environment_.dialogs.askRecalculateBeforePrint(this, options().language)) {
        case Dialogs::PrintAnswer::Recalculate:
            history_->record([this] { Raschet_Click(); });
            break;
        case Dialogs::PrintAnswer::AsShown:
            break;
        case Dialogs::PrintAnswer::Cancel:
            return;
        }
    }
    const model::Options o = options();
    printCommand_.run(sheet_, o.inputMode, o.language);
}

void MainForm::Exit1_Click() {
    close();
}

void MainForm::Label5_Click(int row) {
    history_->record([this, row] { editNote(row); });
}

void MainForm::editNote(int row) {
    std::optional<model::Text> note =
        environment_.dialogs.editNote(this, row, sheet_.row(row).note, options().language);
    if (note)
        sheet_.setText(Field::Note, row, std::move(*note));
    behaviour_->refreshNoteMarkers();
    recovery_->stepEnded();
}

void MainForm::offerLeftWork() {
    recovery_->offerLeftWork(environment_.dialogs, this, options().language);
}

files::RecoveryContent MainForm::copyForRecovery() const {
    return files::recoveryCopyOf(sheet_, options().inputMode, fileCommands_->fileInForce());
}

// As an open would show it, linked to its file, under the options in force;
// the typed intervals come last, over the results computed from the dates.
void MainForm::restoreRecovered(const files::RecoveryContent& content) {
    const bool intervalEntry = content.inputMode == model::InputMode::Interval;
    if (intervalEntry)
        inputModes_->SelInterval_Click();
    behaviour_->writeRows(files::typedRowWrites(content.rows),
                          worksheet::AfterWriting::LeaveToCaller);
    sheet_.setText(Field::EmployeeName, content.employeeName);
    fileCommands_->linkTo(content.filePath);
    behaviour_->recalculateAll();
    if (intervalEntry) {
        for (int i = 0; i < model::Worksheet::rowCount; ++i)
            sheet_.setText(Field::PreferentialResult, i,
                           content.rows[static_cast<std::size_t>(i)].interval);
        behaviour_->calculation().refreshTotals();
    }
}

// Told once when writing starts to fail, in the panel line, and gone once
// a copy is written again.
void MainForm::showRecoveryProblem(std::optional<files::FileProblem> problem) {
    recoveryProblem_ = problem;
    auto* line = static_cast<QLabel*>(controls_.panel(Panel::RecoveryWarning));
    if (!problem) {
        line->hide();
        return;
    }
    const QString text =
        languageText(options().language, &model::LanguageTexts::recoveryCannotWrite)
            .arg(fileProblemText(*problem));
    line->setText(text);
    line->setAccessibleName(text);
    line->show();
}

void MainForm::CopyTable_Click() {
    const worksheet::WorksheetTable table = worksheet::worksheetTable(sheet_, options().language);
    auto* data = new QMimeData;
    data->setText(QString::fromStdU16String(table.plain));
    data->setHtml(QString::fromStdU16String(table.html));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MainForm::pastePeriods(const QString& text) {
    if (options().inputMode != model::InputMode::Period)
        return;
    history_->record([this, &text] { periodPaste_->paste(text.toStdU16String()); });
    recovery_->stepEnded();
}

bool MainForm::takeDateFieldPaste(const QString& text) {
    if (!worksheet::isPeriodBlock(text.toStdU16String()))
        return false;
    pastePeriods(text);
    return true;
}

void MainForm::refreshRecentMenuEnabled() {
    recentMenu_->menuAction()->setEnabled(fileCommandsEnabled_ && !recentFiles_.paths().isEmpty());
}

// Filled as it opens, so that a file deleted meanwhile shows disabled.
void MainForm::fillRecentMenu() {
    recentMenu_->clear();
    for (const QString& path : recentFiles_.paths()) {
        QString caption = path;
        QAction* item = recentMenu_->addAction(caption.replace(u'&', QStringLiteral("&&")));
        item->setEnabled(QFileInfo(path).isFile());
        connect(item, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
}

void MainForm::openRecentFile(const QString& path) {
    if (!mayLeave(Leaving::OpenFile))
        return;
    history_->record([this, &path] {
        if (fileCommands_->openChosen(path))
            unsavedChanges_->markSaved();
    });
}

// The file named at start-up is where the work begins: nothing before it to undo.
void MainForm::openNamedFile(const QString& path) {
    if (fileCommands_->openChosen(path))
        unsavedChanges_->markSaved();
    history_->forget();
}

} // namespace ui
