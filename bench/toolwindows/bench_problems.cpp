// Checking a form of 1,000 items in the Problems window, as it does once the
// edits pause: the rules on every item and command, and the list refilled.
// Target on the development machine: under 5 ms, so that a check never holds
// up typing.
#include "designer/document/FormDocument.h"
#include "toolwindows/ProblemsWindow.h"
#include "toolwindows/PropertiesWindow.h"
#include "widgets/Dialogs.h"

#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int FormItems = 1000;

// No message is expected; any that comes is dropped.
class SilentDialogs : public Dialogs {
public:
    void information(QWidget *, const QString &, const QString &) override {}
    void error(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &, const QString &, DefaultAnswer) override { return false; }
    bool textInput(QWidget *, const QString &, const QString &, QString &) override { return false; }
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return {}; }
};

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
