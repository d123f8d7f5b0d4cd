// Editing a form of 1,000 items in the main window. Targets on the development
// machine: selecting another item until the property sheet is refilled in under
// 10 ms (by a press on the preview and by the item chooser), inserting an item
// by a press in under 5 ms, pasting an item in under 5 ms. The preview's own
// repainting is measured by bench_preview.
#include "bench/support/SilentDialogs.h"
#include "designer/DesignerCanvas.h"
#include "mainwindow/MainWindow.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/PropertiesWindow.h"
#include "toolwindows/PropertyGrid.h"
#include "widgets/NavigationBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

constexpr int FormItems = 1000;

const QString ItemTypes[] = {ItemType::StringItem,  ItemType::TextField, ItemType::DateField,
                             ItemType::ChoiceGroup, ItemType::Gauge,     ItemType::ImageItem};

// The main window with a project open and a form of 1,000 items of every type,
// painted once so that presses can hit the items.
class EditingWindow {
public:
    EditingWindow() : window(dialogs)
    {
        FormModel &model = window.document().modelForLayout();
        model.setProjectPath(project.path() + QLatin1Char('/'));
        for (int i = 0; i < FormItems; ++i) {
            model.setAction(ItemTypes[i % 6]);
            model.applyAction(0, 0);
        }
        window.document().setFilePath(project.filePath(QStringLiteral("Form1.form")));
        window.setStatus(MainWindow::ProjectOpen);
        window.show();
        while (!window.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        window.designer()->repaint();
        press(0); // the form is selected and the chooser filled
    }

    const FormModel &designer() { return window.document().model(); }

    int middleOf(int item)
    {
        return (designer().items().at(item).top + designer().items().at(item).bottom) / 2;
    }

    void press(int y)
    {
        send(QEvent::MouseButtonPress, y);
        send(QEvent::MouseButtonRelease, y);
    }

    void send(QEvent::Type type, int y)
    {
        const QPoint at(40, y);
        QMouseEvent event(type, at, window.designer()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.designer(), &event);
    }

    // Removes the last item, which the measured step added, so that every
    // iteration works on a form of the same size.
    void dropLastItem()
    {
        window.document().selectItem(designer().items().at(designer().itemCount() - 1).name);
        window.document().deleteSelected();
    }

    SilentDialogs dialogs;
    QTemporaryDir project;
    MainWindow window;
};

void BM_SelectByPress(benchmark::State &state)
{
    EditingWindow editing;
    const int stops[] = {editing.middleOf(1), editing.middleOf(4)};
    int press = 0;
    for (auto _ : state) {
        const int y = stops[++press % 2];
        editing.send(QEvent::MouseButtonPress, y);
        state.PauseTiming();
        editing.send(QEvent::MouseButtonRelease, y);
        state.ResumeTiming();
    }
    if (editing.window.propertiesWindow()->grid()->rowCount() != 5)
        state.SkipWithError("the sheet does not show a gauge or a choice group");
}
BENCHMARK(BM_SelectByPress)->Unit(benchmark::kMillisecond);

void BM_SelectByChooser(benchmark::State &state)
{
    EditingWindow editing;
    QComboBox *chooser = editing.window.propertiesWindow()->itemChooser();
    const QString names[] = {editing.designer().items().at(10).name, editing.designer().items().at(900).name};
    int choice = 0;
    for (auto _ : state) {
        const int index = chooser->findText(names[++choice % 2]);
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
    }
    if (editing.designer().isFormSelected())
        state.SkipWithError("no item was chosen");
}
BENCHMARK(BM_SelectByChooser)->Unit(benchmark::kMillisecond);

void BM_InsertByPress(benchmark::State &state)
{
    EditingWindow editing;
    NavigationBar *palette = editing.window.paletteWindow()->navigationBar();
    const int y = editing.middleOf(2);
    for (auto _ : state) {
        state.PauseTiming();
        palette->clickEntry(0, ControlsPalette::Edit);
        state.ResumeTiming();
        editing.send(QEvent::MouseButtonPress, y);
        state.PauseTiming();
        editing.send(QEvent::MouseButtonRelease, y);
        editing.dropLastItem();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertByPress)->Unit(benchmark::kMillisecond);

void BM_Paste(benchmark::State &state)
{
    EditingWindow editing;
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "RIZEZirorezObject#Type:ChoiceGroup#Name:ChoiceGroup1#Label:Pick one#ItemList:Red,Green,Blue#"
        "ImageList:#ChoiceType:EXCLUSIVE#ItemStateListener:true#"));
    QAction *paste = editing.window.findChild<QAction *>(QStringLiteral("actPaste"));
    for (auto _ : state) {
        paste->trigger();
        state.PauseTiming();
        editing.dropLastItem();
        state.ResumeTiming();
    }
    if (editing.designer().itemCount() != FormItems)
        state.SkipWithError("the form changed its size");
}
BENCHMARK(BM_Paste)->Unit(benchmark::kMillisecond);

} // namespace
