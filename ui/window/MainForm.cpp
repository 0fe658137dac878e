#include "MainForm.h"

#include "ControlText.h"
#include "FieldMirror.h"
#include "MenuCommands.h"
#include "NoteMarker.h"
#include "ScreenLayouts.h"
#include "ScreenPlacement.h"
#include "model/DateText.h"
#include "ui/dialogs/FileMessages.h"
#include "ui/language/Captions.h"
#include "ui/language/FixedTexts.h"
#include "ui/language/InterfaceLanguage.h"
#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"
#include "worksheet/WindowCaption.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

namespace ui {

using model::Field;

namespace {

const QString modifiedMark = QStringLiteral("[*]");

} // namespace

MainForm::MainForm(Environment environment)
    : environment_(std::move(environment)), twips_(screen()->logicalDotsPerInch()) {
    setObjectName("MainForm");
    setWindowTitle(QString::fromStdU16String(worksheet::windowCaption(model::UiLanguage::Russian)));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(177, 177, 177));
    setPalette(p);

    built_ = buildWindow(*this, controls_, twips_);
    fitClientToControls();
    optionMarks_ = std::make_unique<OptionMarks>(
        OptionMarks::Marks{
            controls_.menuItem(MenuItem::dayout), controls_.menuItem(MenuItem::kof05),
            controls_.menuItem(MenuItem::gragd), controls_.menuItem(MenuItem::Sila),
            controls_.menuItem(MenuItem::SelPeriod), controls_.menuItem(MenuItem::SelInterval),
            controls_.menuItem(MenuItem::Russian), controls_.menuItem(MenuItem::Ukraine)},
        environment_.settings,
        [this](model::EnterpriseType type) { showEnterpriseTypeTexts(type); });
    setSpokenTexts(controls_, model::UiLanguage::Russian);
    marks_ = std::make_unique<RowMarks>(controls_, twips_, sheet_, [this] { return options(); });

    // The mirror comes first, so that the behaviour sees the fields already showing
    // what the worksheet holds.
    mirror_ = std::make_unique<FieldMirror>(controls_, sheet_, marks_->speech());
    sheet_.addObserver([this](Field field, int row) { mirror_->show(field, row); });
    workings_ = std::make_unique<WindowWorkings>(WindowWorkings::Window{
        .window = *this,
        .view = *this,
        .fileWindow = *this,
        .geometry = *this,
        .environment = environment_,
        .controls = controls_,
        .recentMenu = built_.recentMenu,
        .sheet = sheet_,
        .mirror = *mirror_,
        .optionMarks = *optionMarks_,
        .recentFiles = recentFiles_,
        .languageTargets = [this] { return languageTargets(); },
        .showRecoveryProblem =
            [this](std::optional<files::FileProblem> problem) { showRecoveryProblem(problem); }});
    for (QMenu* menu : built_.menus)
        connect(menu, &QMenu::aboutToHide, this, [this] { marks_->speech().focusReturned(); });

    // A field that takes the focus below or beside the part in view, by Tab
    // or by the automatic moves, is scrolled into view.
    // The focus leaving a field ends its edit: a copy is kept for recovery.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && this->client()->isAncestorOf(now))
            scrollIntoView(now);
        if (old && this->client()->isAncestorOf(old))
            workings_->recovery().stepEnded();
    });

    resize(twips_.toPixels(clientWidth),
           twips_.toPixels(clientHeight) + menuBar()->sizeHint().height());
}

// Destroying the widgets moves the focus, which must not reach the members gone by then.
MainForm::~MainForm() {
    disconnect(qApp, nullptr, this, nullptr);
}

QWidget* MainForm::client() const {
    return built_.scrollArea->widget();
}

// The whole control and half a row around it, not just its text cursor.
void MainForm::scrollIntoView(QWidget* control) {
    const QRect place(control->mapTo(client(), QPoint(0, 0)), control->size());
    // Clear of the column headings above the rows, too.
    const int margin = twips_.toPixels(rowPitch) / 2 + built_.headings.front()->height();
    built_.scrollArea->ensureVisible(place.center().x(), place.center().y(),
                                     place.width() / 2 + margin, place.height() / 2 + margin);
}

void MainForm::fitClientToControls() {
    QRect extent;
    for (QWidget* control : controls_.all())
        extent |= control->geometry();
    client()->resize(extent.right() + 1 + twips_.toPixels(clientMarginRight),
                     extent.bottom() + 1 + twips_.toPixels(clientMarginBottom));
}

void MainForm::showEnterpriseTypeTexts(model::EnterpriseType type) {
    const bool civil = type == model::EnterpriseType::Civil;
    setWindowTitle(
        civil ? QString::fromUtf16(fixedTexts.civilTitle)
              : QString::fromStdU16String(worksheet::windowCaption(model::UiLanguage::Russian)));
    for (const TypeCaption& caption : enterpriseTypeCaptions())
        setControlText(controls_.panel(caption.control),
                       QString::fromUtf16(civil ? caption.civil : caption.force));
}

void MainForm::setFocus(Field field, int row) {
    controls_.rowField(field, row)->setFocus(Qt::OtherFocusReason);
}

void MainForm::showTotals(const worksheet::TotalsShown& shown) {
    for (QWidget* control : built_.totalsGroup) {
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
    for (QWidget* control : built_.periodEntryOnly)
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
    marks_->refreshEntryMarks(workings_->behaviour().entryMarking());
    marks_->showPanelLine();
}

void MainForm::setFileCommandsEnabled(bool enabled) {
    for (QAction* item : built_.fileCommandItems)
        item->setEnabled(enabled);
    workings_->commands().offerRecentFiles(enabled);
}

void MainForm::setNoteMarker(int row, bool hasNote) {
    // Named anew only on a change: the refresh runs 900 times in a recalculation.
    if (controls_.noteMarker(row)->showHasNote(hasNote))
        controls_.noteMarker(row)->setAccessibleName(
            noteMarkerName(options().language, row, hasNote));
}

model::Text MainForm::today() const {
    const QDate d = environment_.today();
    return model::dateText(d.day(), d.month(), d.year());
}

void MainForm::storeRows(std::span<const model::RowWrite> writes) {
    workings_->behaviour().writeRows(writes, worksheet::AfterWriting::LeaveToCaller);
}

void MainForm::fileUsed(const QString& path) {
    recentFiles_.fileUsed(path);
    workings_->commands().refreshRecentMenuEnabled();
}

model::Text MainForm::caption() const {
    QString shown = windowTitle();
    if (shown.endsWith(modifiedMark))
        shown.chop(modifiedMark.size());
    return shown.toStdU16String();
}

LanguageTargets MainForm::languageTargets() {
    return {controls_, sheet_, *optionMarks_, [this] { languageApplied(); }};
}

// The window writes again what carries the language's texts.
void MainForm::languageApplied() {
    workings_->behaviour().languageSwitched();
    marks_->refreshOverlapMarks();
    marks_->refreshEntryMarks(workings_->behaviour().entryMarking());
    if (recoveryProblem_)
        showRecoveryProblem(recoveryProblem_);
    marks_->speech().languageChanged();
}

// The layout menu keeps "Другое" checked on a 640 x 480 screen. From the
// options on, a step whose store fails is skipped.
void MainForm::Form_Load() {
    const StartFit fit = startFit(environment_.screenPixels);
    if (fit.compactLayout)
        applyCompactLayout(controls_, *this);
    placement_.restorePosition(environment_.settings);
    if (fit.outerHeight)
        placement_.setOuterHeight(*fit.outerHeight);
    optionMarks_->restoreDayout();
    optionMarks_->restoreKof05();
    const std::optional<QString> enterpriseType = optionMarks_->readEnterpriseType();
    static_cast<QPushButton*>(controls_.panel(Panel::DateButton))
        ->setText(QString::fromStdU16String(today()));
    optionMarks_->applyEnterpriseType(enterpriseType);
    restoreLanguage(languageTargets());
    // The steps above have read and written all they could; the clerk hears of
    // what went wrong once, before working with defaults in its place.
    workings_->commands().tellSettingsProblems();
    // What the load wrote (the totals in the stored language) is no step to undo.
    workings_->history().forget();
}

bool MainForm::event(QEvent* event) {
    // Every caption carries the place of the unsaved-changes mark.
    if (event->type() == QEvent::WindowTitleChange && !windowTitle().endsWith(modifiedMark))
        setWindowTitle(windowTitle() + modifiedMark);
    const bool handled = QMainWindow::event(event);
    placement_.windowEvent(*event);
    return handled;
}

void MainForm::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    placement_.storePosition(environment_.settings);
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!workings_->commands().mayLeave(MenuCommands::Leaving::Close)) {
        event->ignore();
        return;
    }
    workings_->recovery().discard();
    Form_Unload();
    event->accept();
}

void MainForm::offerLeftWork() {
    workings_->commands().offerLeftWork();
}

void MainForm::openNamedFile(const QString& path) {
    workings_->commands().openNamedFile(path);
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
    const QString text = languageText(options().language, &WindowTexts::recoveryCannotWrite)
                             .arg(fileProblemText(*problem));
    line->setText(text);
    line->setAccessibleName(text);
    line->show();
}

} // namespace ui
