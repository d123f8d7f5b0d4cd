// Painting the preview of forms of 100 and 1,000 items, and one pointer move of a
// drag over a 100-item form. Targets on the development machine: 100 items in
// under 2 ms, 1,000 items within 12 times that, a drag move in under 2 ms.
// BM_PaintForm repaints an unchanged form (what every expose, scroll and
// unrelated change costs); BM_PaintShiftedForm moves every item each time (a
// ticker appears and goes), so that everything is drawn anew.
#include "designer/DesignerCanvas.h"
#include "designer/preview/PreviewRenderer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// Every fourth item is an ImageItem; the rest cycle through the other types.
const QString OtherTypes[] = {ItemType::StringItem, ItemType::TextField, ItemType::DateField,
                              ItemType::ChoiceGroup, ItemType::Gauge};
constexpr int SharedPictures = 3;

// A project folder whose res holds a few pictures that the ImageItems share.
class BenchProject {
public:
    BenchProject()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("res"));
        for (int i = 0; i < SharedPictures; ++i) {
            QImage picture(32, 24, QImage::Format_ARGB32);
            picture.fill(QColor::fromHsv(i * 100, 200, 200));
            picture.save(m_dir.filePath(QStringLiteral("res/picture%1.png").arg(i)));
        }
    }
    QString path() const { return m_dir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_dir;
};

void fillForm(FormModel &model, int count)
{
    for (int i = 0; i < count; ++i) {
        const bool image = i % 4 == 3;
        model.setAction(image ? ItemType::ImageItem : OtherTypes[i % 5]);
        model.applyAction(0, 0);
        if (image)
            model.setSelectedProperty(QStringLiteral("Image"),
                                      QStringLiteral("picture%1.png").arg(i % SharedPictures));
        if (i % 3 == 0)
            model.setSelectedProperty(QStringLiteral("Label"),
                                      QStringLiteral("A longer label of item %1 that wraps").arg(i));
    }
    model.unselectAll();
}

void BM_PaintForm(benchmark::State &state)
{
    BenchProject project;
    FormModel model;
    model.setProjectPath(project.path());
    fillForm(model, static_cast<int>(state.range(0)));
    PreviewRenderer renderer(project.path());
    renderer.paint(model); // the first painting grows the image
    for (auto _ : state) {
        renderer.paint(model);
        benchmark::DoNotOptimize(renderer.previewImage().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintForm)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PaintShiftedForm(benchmark::State &state)
{
    BenchProject project;
    FormModel model;
    model.setProjectPath(project.path());
    fillForm(model, static_cast<int>(state.range(0)));
    PreviewRenderer renderer(project.path());
    renderer.paint(model);
    const QString tickers[] = {QString(), QStringLiteral("News")};
    int painting = 0;
    for (auto _ : state) {
        model.setTickerText(tickers[++painting % 2]);
        renderer.paint(model);
        benchmark::DoNotOptimize(renderer.previewImage().constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintShiftedForm)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The pointer moves between two items while one is dragged; each move repaints.
void BM_DragMove(benchmark::State &state)
{
    BenchProject project;
    // The designer in a scrolling area the size of the phone's screen, as in the
    // main window: a repaint draws what is visible.
    FormDocument document;
    QScrollArea screen;
    screen.resize(240, 320);
    auto *designer = new DesignerCanvas(document);
    screen.setWidget(designer);
    FormModel &model = document.modelForLayout();
    model.setProjectPath(project.path());
    fillForm(model, 100);
    screen.show();
    while (!screen.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    designer->repaint();
    model.selectByName(model.items().at(5).name);
    const auto send = [designer](QEvent::Type type, int y) {
        const QPoint at(50, y);
        QMouseEvent event(type, at, designer->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(designer, &event);
    };
    send(QEvent::MouseButtonPress, model.items().at(5).top + 1);
    const int stops[] = {model.items().at(1).top + 1, model.items().at(3).top + 1};
    int move = 0;
    for (auto _ : state) {
        send(QEvent::MouseMove, stops[++move % 2]);
        designer->repaint();
    }
    if (designer->dropTarget() == DesignerCanvas::NoDropTarget)
        state.SkipWithError("the pointer missed the items");
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMillisecond);

} // namespace
