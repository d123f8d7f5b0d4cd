// Checking a form of 1,000 items in the Problems window, as it does once the
// edits pause: the rules on every item and command, and the list refilled.
// Target on the development machine: under 5 ms, so that a check never holds
// up typing.
#include "bench/support/SilentDialogs.h"
#include "designer/document/FormDocument.h"
#include "toolwindows/ProblemsWindow.h"
#include "toolwindows/PropertiesWindow.h"

#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int FormItems = 1000;

const QString ItemTypes[] = {ItemType::StringItem,  ItemType::TextField, ItemType::DateField,
                             ItemType::ChoiceGroup, ItemType::Gauge,     ItemType::ImageItem};

void BM_CheckForm(benchmark::State &state)
{
    SilentDialogs dialogs;
    FormDocument document;
    PropertiesWindow properties(document, dialogs);
    ProblemsWindow problems(document, properties);
    problems.setPictureNames([] { return QStringList{QStringLiteral("logo.png")}; });
    FormModel &model = document.modelForLayout();
    for (int i = 0; i < FormItems; ++i) {
        model.setAction(ItemTypes[i % 6]);
        model.applyAction(0, 0);
        // Every text field refuses its maximum size, every picture is missing.
        model.setSelectedProperty(QStringLiteral("MaxSize"), QStringLiteral("0"));
        model.setSelectedProperty(QStringLiteral("Image"), QStringLiteral("missing.png"));
    }
    model.addCommand(QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("EXIT"));
    document.setEditable(true);
    for (auto _ : state)
        problems.refresh();
    if (problems.list()->topLevelItemCount() < 2 * FormItems / 6)
        state.SkipWithError("the problems are not listed");
}
BENCHMARK(BM_CheckForm)->Unit(benchmark::kMillisecond);

} // namespace
