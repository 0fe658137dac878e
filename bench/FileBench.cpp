#include "files/RecoveryWriter.h"
#include "files/WorksheetFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Opening a sparse 2 GB file: refused from its size, without reading it.
void refusedOpenOfA2GBFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.pzm");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64{2} << 30)) {
        state.SkipWithError("cannot make the sparse file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(files::readWorksheetFile(path));
}
BENCHMARK(refusedOpenOfA2GBFile);

void fill(model::Worksheet& sheet) {
    sheet.setText(model::Field::EmployeeName, u"Иванов Иван Иванович");
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        sheet.setText(model::Field::StartDate, i, u"01.01.2000");
        sheet.setText(model::Field::EndDate, i, u"31.12.2000");
        sheet.setText(model::Field::Coefficient, i, u"1.5");
        sheet.setText(model::Field::Note, i, u"Завод\r\nинженер");
    }
}

// A full worksheet saved and synced to disk, then opened again.
void saveAndOpenAFullWorksheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pzm");
    model::Worksheet sheet;
    fill(sheet);
    for (auto _ : state) {
        if (!files::writeWorksheetFile(path, sheet))
            state.SkipWithError("save failed");
        benchmark::DoNotOptimize(files::readWorksheetFile(path));
    }
}
BENCHMARK(saveAndOpenAFullWorksheet);

// What a recovery write costs the window's thread: the copy of a full
// worksheet's texts handed to the writer, which writes on its own thread.
void recoveryWriteOnTheWindowsThread(benchmark::State& state) {
    QTemporaryDir dir;
    model::Worksheet sheet;
    fill(sheet);
    const QString file = dir.filePath("sheet.pzm");
    files::RecoveryWriter writer(dir.filePath("own.recovery"),
                                 [](std::optional<files::FileProblem>) {});
    for (auto _ : state)
        writer.write(files::recoveryCopyOf(sheet, model::InputMode::Period, file));
}
BENCHMARK(recoveryWriteOnTheWindowsThread)->Unit(benchmark::kMicrosecond);

} // namespace
