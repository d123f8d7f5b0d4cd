// Reading and writing form files of 1,000 and 10,000 items. The time per item
// should stay flat: reading must not slow down as the form grows.
#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const char *const kTypes[] = {"StringItem", "TextField", "DateField", "ChoiceGroup", "Gauge", "ImageItem"};

// A form of `count` items of all six types, half of them relabelled, and ten commands.
void fillForm(FormModel &model, int count)
{
    model.clearForm();
    model.setFormName(QStringLiteral("Bench"));
    for (int i = 0; i < 10; ++i)
        model.addCommand(QStringLiteral("Command%1").arg(i), QString::number(i), QStringLiteral("SCREEN"));
    for (int i = 0; i < count; ++i) {
        model.setAction(QString::fromLatin1(kTypes[i % 6]));
        model.applyAction(0, 0);
        if (i % 2 == 0)
            model.setSelectedProperty(QStringLiteral("Label"), QStringLiteral("Label of item %1").arg(i));
    }
}

void BM_ReadAndWriteFormFile(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.form"));
    FormModel model;
    fillForm(model, count);
    QString error;
    for (auto _ : state) {
        if (!FormFile::save(model, path, error) || !FormFile::load(model, path, error)) {
            state.SkipWithError("form file could not be written or read");
            break;
        }
    }
    // Inverted rate of count * 1e-6 per iteration: microseconds per item.
    state.counters["us_per_item"] = benchmark::Counter(
        count * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ReadAndWriteFormFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
