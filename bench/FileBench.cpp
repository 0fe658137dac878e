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

// A full worksheet saved and synced to disk, then opened again.
void saveAndOpenAFullWorksheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pzm");
    model::Worksheet sheet;
    sheet.setText(model::Field::EmployeeName, u"Иванов Иван Иванович");
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        sheet.setText(model::Field::StartDate, i, u"01.01.2000");
        sheet.setText(model::Field::EndDate, i, u"31.12.2000");
        sheet.setText(model::Field::Coefficient, i, u"1.5");
        sheet.setText(model::Field::Note, i, u"Завод\r\nинженер");
    }
    for (auto _ : state) {
        if (!files::writeWorksheetFile(path, sheet))
            state.SkipWithError("save failed");
        benchmark::DoNotOptimize(files::readWorksheetFile(path));
    }
}
BENCHMARK(saveAndOpenAFullWorksheet);

} // namespace
