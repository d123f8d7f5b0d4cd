// Opening a project of 2,000 forms and 2,000 pictures until the explorer's tree
// is filled and the first form is shown (target: under 300 ms), and switching
// between two forms of 1,000 items each in the explorer, which saves the one
// and opens the other (target: under 50 ms). Both run in the real main window.
#include "designer/DesignerCanvas.h"
#include "designer/model/ItemTypes.h"
#include "designer/model/TextFile.h"
#include "mainwindow/MainWindow.h"
#include "project/ProjectLifecycle.h"
#include "project/ProjectState.h"
#include "toolwindows/ProjectExplorer.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

// The benchmarks ask nothing; a question would be a fault.
class NoDialogs : public Dialogs {
public:
    // Messages and errors end the run through fail, so a benchmark cannot go on timing a window
    // that has reported trouble.
    void information(QWidget *, const QString &, const QString &text) override { fail(text); }
    void error(QWidget *, const QString &, const QString &text) override { fail(text); }
    bool question(QWidget *, const QString &, const QString &text, DefaultAnswer) override
    {
        return fail(text);
    }
    bool textInput(QWidget *, const QString &, const QString &, QString &) override { return false; }
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return {}; }

private:
    // Returns bool only so that question can pass the call on as its result. No value is ever
    // returned, because qFatal ends the program.
    static bool fail(const QString &text) { qFatal("unexpected message: %s", qPrintable(text)); }
};

const QString ItemTypes[] = {ItemType::StringItem, ItemType::TextField, ItemType::DateField,
                             ItemType::ChoiceGroup, ItemType::Gauge};

// A form file of `items` items of every type but images, with a few commands.
QStringList formLines(const QString &name, int items)
{
    // Builds the file line by line: a header, one line for each item, then the form's own line and
    // one command. With 20 items that makes 23 lines.
    QStringList lines{QStringLiteral("# Quorvex File - do not change.")};
    for (int i = 0; i < items; ++i) {
        // The type goes in for %1 and the number for both places of %2. For i = 7, 7 % 5 = 2 picks
        // DateField, with the label "Item 7" and the text "text 7". The divisor must stay equal to
        // the length of ItemTypes, or the index runs past the array or leaves types out.
        lines.append(QStringLiteral("RIZEZirorezObject#Type:%1#Name:x#Label:Item %2#Text:text %2#")
                         .arg(ItemTypes[i % 5])
                         .arg(i));
    }
    lines.append(QStringLiteral("RIZEZirorezObject#Type:Form#Name:%1#Label:%1#FormTickerText:#").arg(name));
    lines.append(QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Exit#Priority:1#CType:EXIT#"));
    return lines;
}

void writeForm(const QString &path, const QString &name, int items)
{
    // A form that cannot be written stops the program, since timings over an incomplete project
    // would mean nothing. The reason goes through "%s" so that a percent sign in it is not read as
    // a format.
    QString error;
    if (!TextFile::writeLines(path, formLines(name, items), error))
        qFatal("%s", qPrintable(error));
}

// Gives a benchmark its own temporary project folder and a shown main window. The benchmarks build
// it before their timed loop, so none of this set-up is measured.
class Fixture {
public:
    Fixture() : window(dialogs)
    {
        // The project state is shared by the whole process, so what an earlier benchmark left in
        // it is cleared here.
        projectState() = ProjectState();
        // Opening a project from the menu enables the designer before the
        // project loads; the first form is then shown by a press on it.
        window.setStatus(MainWindow::ProjectOpen);
        window.show();
        QDir(dir.path()).mkpath(QStringLiteral("forms"));
        QDir(dir.path()).mkpath(QStringLiteral("res"));
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    void writeProject(const QString &name)
    {
        QString error;
        TextFile::writeLines(path(name + QStringLiteral(".qvp")),
                             {QStringLiteral("QuorvexProject"), name, QStringLiteral("Java")}, error);
    }
    // repaint draws at once, where update would only queue the drawing for later, so the painting
    // falls inside the measured time.
    void showForm() { window.designer()->repaint(); }

    // The order of these members matters. The window is built last, from dialogs that already
    // exist, and is destroyed first, while the dialogs and the folder are still there.
    QTemporaryDir dir;
    NoDialogs dialogs;
    MainWindow window;
};

void BM_OpenLargeProject(benchmark::State &state)
{
    Fixture fixture;
    fixture.writeProject(QStringLiteral("Large"));
    {
        // One small picture is drawn and saved, and the loop below copies it under the other
        // names, which spares encoding 2,000 images.
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        image.save(fixture.path(QStringLiteral("res/p0000.png")));
    }
    for (int i = 0; i < 2000; ++i) {
        // File names are padded to four digits but form names are not: i = 7 gives Form0007.form
        // holding the form Form7. Padding makes the order by name the same as the order by number.
        writeForm(fixture.path(QStringLiteral("forms/Form%1.form").arg(i, 4, 10, QLatin1Char('0'))),
                  QStringLiteral("Form%1").arg(i), 20);
        // For i = 0 the source and the target are one file. QFile::copy does not overwrite, so
        // p0000.png stays as it is and the folder ends up with 2,000 pictures.
        QFile::copy(fixture.path(QStringLiteral("res/p0000.png")),
                    fixture.path(QStringLiteral("res/p%1.png").arg(i, 4, 10, QLatin1Char('0'))));
    }
    const QString project = fixture.path(QStringLiteral("Large.qvp"));
    for (auto _ : state) {
        state.PauseTiming();
        fixture.window.document().setFilePath(QString()); // the previous round's form stays unsaved
        state.ResumeTiming();
        if (!fixture.window.lifecycle().loadProject(project))
            state.SkipWithError("the project did not open");
        fixture.showForm();
    }
    // Checked after the loop, outside the measured time: a load that filled only part of the tree
    // would look fast. Form0 is the name inside Form0000.form, the first file.
    const ProjectExplorer *explorer = fixture.window.explorerWindow();
    if (explorer->formNames().size() != 2000 || explorer->imageNames().size() != 2000 ||
        fixture.window.document().model().formName() != QStringLiteral("Form0"))
        state.SkipWithError(
            qPrintable(QStringLiteral("the tree holds %1 forms and %2 pictures, the form is %3")
                           .arg(explorer->formNames().size())
                           .arg(explorer->imageNames().size())
                           .arg(fixture.window.document().model().formName())));
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond);

void BM_SwitchForms(benchmark::State &state)
{
    Fixture fixture;
    fixture.writeProject(QStringLiteral("Two"));
    writeForm(fixture.path(QStringLiteral("forms/A.form")), QStringLiteral("A"), 1000);
    writeForm(fixture.path(QStringLiteral("forms/B.form")), QStringLiteral("B"), 1000);
    if (!fixture.window.lifecycle().loadProject(fixture.path(QStringLiteral("Two.qvp"))))
        state.SkipWithError("the project did not open");
    QTreeWidget *tree = fixture.window.explorerWindow()->tree();
    QTreeWidgetItem *forms = tree->topLevelItem(0)->child(0);
    // Starts with the second form and then alternates 1, 0, 1, 0. Choosing the item that is
    // already current changes nothing in the tree, so a repeated index would time no switch.
    int next = 1;
    for (auto _ : state) {
        tree->setCurrentItem(forms->child(next));
        fixture.showForm();
        next = 1 - next;
    }
    // Each file was written with 1,000 items, so whichever form is open after the last switch must
    // still have that many after the rounds of saving and opening.
    if (fixture.window.document().model().itemCount() != 1000)
        state.SkipWithError("the form lost items");
}
BENCHMARK(BM_SwitchForms)->Unit(benchmark::kMillisecond);

} // namespace
