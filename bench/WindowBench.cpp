#include "settings/SettingsFile.h"
#include "support/MainFormInternals.h"
#include "support/MemorySettings.h"
#include "support/ScriptedDialogs.h"
#include "ui/dialogs/QtDialogs.h"
#include "ui/window/MainForm.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

MemorySettings settings;
ScriptedDialogs dialogs;

std::unique_ptr<ui::MainForm> loadedForm(settings::SettingsStore& store = settings) {
    auto form = std::make_unique<ui::MainForm>(
        ui::Environment{store, dialogs, [] { return QDate(2026, 12, 19); }, {1024, 768}});
    form->Form_Load();
    return form;
}

// A keystroke in a coefficient field of a worksheet of 30 filled rows, through
// the real widgets: the row's calculation and both total refreshes; with a
// recovery folder, what keeping the copy adds to it.
void typeCoefficients(benchmark::State& state, const std::optional<QString>& recoveryFolder) {
    auto form = loadedForm();
    if (recoveryFolder)
        form->keepRecoveryIn(*recoveryFolder);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        state.SkipWithError("the window did not become active");
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        form->sheet().setText(model::Field::StartDate, row, u"01.09.1990");
        form->sheet().setText(model::Field::EndDate, row, u"17.03.2004");
    }
    QLineEdit* coefficient = form->controls().rowField(model::Field::Coefficient, 29);
    coefficient->setFocus();
    bool half = false;
    for (auto _ : state) {
        coefficient->setText(half ? QStringLiteral("1.5") : QStringLiteral("1.2"));
        half = !half;
    }
}

void BM_coefficientKeystroke(benchmark::State& state) {
    typeCoefficients(state, std::nullopt);
}
BENCHMARK(BM_coefficientKeystroke)->Unit(benchmark::kMicrosecond);

void BM_coefficientKeystrokeKeepingRecovery(benchmark::State& state) {
    QTemporaryDir folder;
    typeCoefficients(state, folder.path());
}
BENCHMARK(BM_coefficientKeystrokeKeepingRecovery)->Unit(benchmark::kMicrosecond);

// A full recalculation of 30 filled rows with the window as its host: the
// options from the menu marks, the results and totals mirrored into the
// widgets, the note markers and the totals group.
void BM_recalculateAllInWindow(benchmark::State& state) {
    auto form = loadedForm();
    form->show();
    QApplication::processEvents();
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        form->sheet().setText(model::Field::StartDate, row, u"01.09.1990");
        form->sheet().setText(model::Field::EndDate, row, u"17.03.2004");
        form->sheet().setText(model::Field::Coefficient, row, u"1.5");
    }
    for (auto _ : state)
        MainFormInternals::behaviour(*form).recalculateAll();
}
BENCHMARK(BM_recalculateAllInWindow)->Unit(benchmark::kMicrosecond);

void BM_startUpMainForm(benchmark::State& state) {
    for (auto _ : state) {
        auto form = loadedForm();
        form->show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_startUpMainForm)->Unit(benchmark::kMillisecond);

const std::string clerksSettings =
    "[Registry]\nLang=1\nTipPredpr=0\nXPol=3000\nYPol=450\nkof05=1\nDayout=1\n";

struct SettingsFileKind {
    const char* name;
    std::string bytes;
    qint64 sparseSize; // the file is grown to this size with zeros, when not 0
};

const SettingsFileKind settingsFiles[] = {
    {"healthy", clerksSettings, 0},
    {"junk after the section", clerksSettings + "\x01\x02\xff\xfe junk\n", 0},
    {"NUL bytes", clerksSettings + std::string(64, '\0'), 0},
    {"1 MB of digits in Lang", clerksSettings + "Lang=" + std::string(1 << 20, '7') + "\n", 0},
    {"50 MB file", clerksSettings, qint64{50} << 20},
};

// Start-up from the settings file of the program's own store, damaged or not;
// the file is put in place again before each start.
void BM_startUpWithSettingsFile(benchmark::State& state) {
    const SettingsFileKind& kind = settingsFiles[state.range(0)];
    state.SetLabel(kind.name);
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("settings.ini"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path + QStringLiteral(".broken"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(kind.bytes.data(), qint64(kind.bytes.size())) != qint64(kind.bytes.size()) ||
            (kind.sparseSize > 0 && !file.resize(kind.sparseSize)))
            state.SkipWithError("cannot write the settings file");
        file.close();
        state.ResumeTiming();
        settings::SettingsFile store(path);
        auto form = loadedForm(store);
        form->show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_startUpWithSettingsFile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Heap in use after typing: a clerk's round of dates and coefficients in every
// row, typed key by key, again and again. What the heap keeps per keystroke
// once the first rounds have warmed the caches should be nothing.
void BM_heapPerKeystroke(benchmark::State& state) {
    auto form = loadedForm();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        state.SkipWithError("the window did not become active");
    const auto typeRound = [&] {
        int keys = 0;
        // Each field is selected whole and typed over, as a clerk corrects it.
        const auto typeOver = [&](model::Field field, int row, const QString& text) {
            form->controls().rowField(field, row)->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), text);
            keys += 1 + int(text.size());
        };
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            typeOver(model::Field::StartDate, row, QStringLiteral("01.09.1990"));
            typeOver(model::Field::EndDate, row, QStringLiteral("17.03.2004"));
            typeOver(model::Field::Coefficient, row, QStringLiteral("1.5"));
        }
        return keys;
    };
    for (int warm = 0; warm < 3; ++warm)
        typeRound();
    const std::size_t before = mallinfo2().uordblks;
    int keystrokes = 0;
    for (auto _ : state)
        keystrokes += typeRound();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["keystrokes"] = keystrokes;
    state.counters["heap_bytes_per_keystroke"] =
        (static_cast<double>(after) - static_cast<double>(before)) / keystrokes;
}
BENCHMARK(BM_heapPerKeystroke)->Iterations(20)->Unit(benchmark::kMillisecond);

// What the undo history keeps for a worksheet of 30 rows typed key by key,
// each field a step: its texts before and after, and no copy of the rest.
void BM_undoStepMemory(benchmark::State& state) {
    auto form = loadedForm();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        state.SkipWithError("the window did not become active");
    for (auto _ : state) {
        form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
        form->controls().rowField(model::Field::StartDate, 0)->setFocus(Qt::MouseFocusReason);
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            // A whole date moves the focus on by itself.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01.09.1990"));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17.03.2004"));
            form->controls()
                .rowField(model::Field::Coefficient, row)
                ->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.5"));
            if (row + 1 < model::Worksheet::rowCount)
                form->controls()
                    .rowField(model::Field::StartDate, row + 1)
                    ->setFocus(Qt::MouseFocusReason);
        }
        form->controls().panel(ui::Panel::Name)->setFocus(Qt::MouseFocusReason);
    }
    const worksheet::UndoHistory& history = form->history();
    state.counters["steps"] = static_cast<double>(history.stepCount());
    state.counters["bytes_per_step"] =
        static_cast<double>(history.bytes()) / static_cast<double>(history.stepCount());
}
BENCHMARK(BM_undoStepMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The clerk's day: open a filled worksheet, save it under another name over
// its last copy, start a new one, through the real file dialogs and message
// boxes.
class OpenSaveNewCycles {
public:
    OpenSaveNewCycles() {
        {
            auto writer = loadedForm();
            for (int row = 0; row < model::Worksheet::rowCount; ++row) {
                writer->sheet().setText(model::Field::StartDate, row, u"01.09.1990");
                writer->sheet().setText(model::Field::EndDate, row, u"17.03.2004");
                writer->sheet().setText(model::Field::Coefficient, row, u"1.5");
                writer->sheet().setText(model::Field::Note, row, u"Завод «Луч», инженер\r\nцех 4");
            }
            dialogs.paths = {source_};
            writer->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
        }
        form_ = std::make_unique<ui::MainForm>(
            ui::Environment{settings, qtDialogs_, [] { return QDate(2026, 12, 19); }, {1024, 768}});
        form_->Form_Load();
        form_->show();
        // Answers each modal window as the clerk does: the file dialogs with
        // the next path, the question whether to replace the copy with Yes.
        QObject::connect(&clerk_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* chooser = qobject_cast<QFileDialog*>(modal); chooser && !paths_.isEmpty()) {
                chooser->selectFile(paths_.takeFirst());
                static_cast<QDialog*>(chooser)->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal);
                       box && box->button(QMessageBox::Yes)) {
                box->button(QMessageBox::Yes)->click();
            } else if (modal) {
                ++unexpected_;
                modal->close();
            }
        });
        clerk_.start(0);
    }

    void cycle() {
        paths_ = {source_, copy_};
        form_->controls().menuItem(ui::MenuItem::OpenFile)->trigger();
        form_->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
        form_->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
        QApplication::processEvents();
    }

    // Runs the cycles and sets the heap and the undo history's own count of
    // bytes that each kept, on average.
    void measure(benchmark::State& state, int cycles) {
        const std::size_t heapBefore = heapInUse();
        const std::size_t historyBefore = form_->history().bytes();
        for (int i = 0; i < cycles; ++i)
            cycle();
        const auto perCycle = [cycles](std::size_t before, std::size_t after) {
            return (static_cast<double>(after) - static_cast<double>(before)) / cycles;
        };
        state.counters["heap_bytes_per_cycle"] = perCycle(heapBefore, heapInUse());
        state.counters["history_bytes_per_cycle"] =
            perCycle(historyBefore, form_->history().bytes());
        state.counters["history_steps"] = static_cast<double>(form_->history().stepCount());
    }

    const worksheet::UndoHistory& history() const { return form_->history(); }

    void skipOnFault(benchmark::State& state) const {
        if (unexpected_ > 0 || !QFile::exists(copy_))
            state.SkipWithError("a cycle met a window it did not expect");
    }

private:
    static std::size_t heapInUse() {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    QTemporaryDir folder_;
    const QString source_ = folder_.filePath(QStringLiteral("source.pzm"));
    const QString copy_ = folder_.filePath(QStringLiteral("copy.pzm"));
    ui::QtDialogs qtDialogs_;
    std::unique_ptr<ui::MainForm> form_;
    QStringList paths_;
    int unexpected_ = 0;
    QTimer clerk_;
};

// Heap in use over 200 cycles. What each cycle keeps once the first ten have
// warmed the caches is the growth that a long day adds up; the undo history,
// which keeps the steps of each open and new, is part of it until its bound.
void BM_heapPerOpenSaveNewCycle(benchmark::State& state) {
    OpenSaveNewCycles day;
    constexpr int warmCycles = 10;
    constexpr int cycles = 200;
    for (auto _ : state) {
        for (int i = 0; i < warmCycles; ++i)
            day.cycle();
        day.measure(state, cycles - warmCycles);
    }
    day.skipOnFault(state);
}
BENCHMARK(BM_heapPerOpenSaveNewCycle)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same cycles once the undo history is at its bound, where each new step
// drops the oldest: whatever a cycle keeps then is kept outside the history.
void BM_heapPerCycleWithTheHistoryFull(benchmark::State& state) {
    OpenSaveNewCycles day;
    constexpr int cycles = 200;
    for (auto _ : state) {
        std::size_t steps = 0;
        do {
            steps = day.history().stepCount();
            day.cycle();
        } while (day.history().stepCount() > steps);
        day.measure(state, cycles);
    }
    day.skipOnFault(state);
}
BENCHMARK(BM_heapPerCycleWithTheHistoryFull)->Iterations(1)->Unit(benchmark::kMillisecond);

// The yardstick: a bare window with a menu bar.
void BM_startUpBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Файл"))->addAction(QStringLiteral("Выход"));
        window.resize(650, 700);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_startUpBareWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
