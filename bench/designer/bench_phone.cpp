// The phone view beside the design view's benchmarks: repainting one
// screenful of forms of 100 and 1,000 items (targets: under 2 ms and under
// 15 ms), laying a changed form out and painting it, and switching the view
// or the device (under 50 ms each).
#include "designer/DesignerCanvas.h"
#include "designer/PhoneCanvas.h"
#include "designer/phone/PhoneRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

const QString OtherTypes[] = {ItemType::StringItem, ItemType::TextField, ItemType::DateField,
                              ItemType::ChoiceGroup, ItemType::Gauge};

// A project whose res holds the picture every fourth item shows.
class BenchProject {
public:
    BenchProject()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("res"));
        QImage picture(32, 24, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        picture.save(m_dir.filePath(QStringLiteral("res/picture.png")));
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
            model.setSelectedProperty(QStringLiteral("Image"), QStringLiteral("picture.png"));
        if (i % 3 == 0)
            model.setSelectedProperty(QStringLiteral("Label"),
                                      QStringLiteral("A longer label of item %1 that wraps").arg(i));
    }
    model.unselectAll();
    model.setTickerText(QStringLiteral("News of the day"));
    for (const char *caption : {"Back", "Save", "Help"})
        model.addCommand(QString::fromLatin1(caption), QStringLiteral("1"), QStringLiteral("Screen"));
}

// Whole form (every row drawn) or one screenful, as the view shows it.
void paintPhone(benchmark::State &state, bool layOutEachTime)
{
    BenchProject project;
    FormModel model;
    model.setProjectPath(project.path());
    fillForm(model, static_cast<int>(state.range(0)));
    PhoneRenderer renderer(project.path());
    renderer.layOut(model);
    QImage image(renderer.geometry().phone.size(), QImage::Format_ARGB32_Premultiplied);
    PhoneViewState view;
    for (auto _ : state) {
        if (layOutEachTime)
            renderer.layOut(model);
        QPainter painter(&image);
        renderer.paint(painter, view);
        view.scroll =
            (view.scroll + 7) % std::max(1, renderer.geometry().maxScroll(renderer.layout().height));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PhoneRepaint(benchmark::State &state)
{
    paintPhone(state, false);
}
BENCHMARK(BM_PhoneRepaint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PhoneLayOutAndRepaint(benchmark::State &state)
{
    paintPhone(state, true);
}
BENCHMARK(BM_PhoneLayOutAndRepaint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Both views of a 100-item form in one window, switched back and forth and shown.
void BM_SwitchView(benchmark::State &state)
{
    BenchProject project;
    FormDocument document;
    document.modelForLayout().setProjectPath(project.path());
    fillForm(document.modelForLayout(), 100);
    QStackedWidget pages;
    pages.addWidget(new DesignerCanvas(document));
    pages.addWidget(new PhoneCanvas(document));
    pages.resize(300, 700);
    pages.show();
    while (!pages.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    int view = 0;
    for (auto _ : state) {
        pages.setCurrentIndex(++view % 2);
        pages.repaint();
    }
}
BENCHMARK(BM_SwitchView)->Unit(benchmark::kMillisecond);

// The device changed on a shown phone view of a 100-item form.
void BM_SwitchDevice(benchmark::State &state)
{
    BenchProject project;
    FormDocument document;
    document.modelForLayout().setProjectPath(project.path());
    fillForm(document.modelForLayout(), 100);
    PhoneCanvas phone(document);
    phone.show();
    while (!phone.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    const DeviceProfile devices[] = {*DeviceProfiles::fromName(QStringLiteral("128x160")),
                                     *DeviceProfiles::fromName(QStringLiteral("360x640"))};
    int device = 0;
    for (auto _ : state) {
        phone.setProfile(devices[++device % 2]);
        phone.repaint();
    }
}
BENCHMARK(BM_SwitchDevice)->Unit(benchmark::kMillisecond);

} // namespace
