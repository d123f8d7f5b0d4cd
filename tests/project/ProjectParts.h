/*
 * Builds the part of the program that opens, watches and saves project files, without the main
 * window itself, and writes matching project and form files for the tests. The constructor
 * connects the pieces: the document's file path sets the header, while the form opener and the
 * lifecycle report through callbacks that only record what they were told. Members are declared in
 * the order in which they are built from one another, so the order must be kept when one is added.
 */
#pragma once

#include "designer/DesignerCanvas.h"
#include "project/FormOpener.h"
#include "project/ProjectLifecycle.h"
#include "project/ProjectState.h"
#include "project/ProjectWatcher.h"
#include "project/RecentProjects.h"
#include "support/FakeDialogs.h"
#include "support/Files.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

#include <memory>

// The windows and objects a project reaches, put together as the main window
// does, with a fake for the dialogs and a record of what the main window was told.
struct ProjectParts {
    FakeDialogs dialogs;
    ProjectState state;
    // Parent of the raw pointers below, which it deletes. The objects held by unique_ptr are
    // destroyed before it, while the widgets they were given still exist.
    QWidget window;
    FormDocument document;
    DesignerCanvas *designer = new DesignerCanvas(document, &window);
    PropertiesWindow *properties = new PropertiesWindow(document, dialogs, &window);
    ProjectExplorer *explorer = new ProjectExplorer(dialogs, &window);
    QList<QAction *> recentEntries;
    std::unique_ptr<RecentProjects> recent;
    std::unique_ptr<FormOpener> forms;
    ProjectWatcher *watcher = new ProjectWatcher(*explorer, &window);
    std::unique_ptr<ProjectLifecycle> lifecycle;

    QList<int> statuses;
    QString caption = QStringLiteral("Base");
    QString header;
    // Counts the calls the form opener makes to its callback. Loading a project that opens a form
    // counts as one, each switch to another form as one more.
    int presses = 0;

    ProjectParts()
    {
        // One action for each slot; they belong to the window, and the list only points to them.
        for (int i = 0; i < RecentProjects::SlotCount; ++i)
            recentEntries.append(new QAction(&window));
        recent = std::make_unique<RecentProjects>(recentEntries);
        QObject::connect(&document, &FormDocument::filePathChanged, &window, [this](const QString &path) {
            // Only the file name is kept: "forms/A.form" gives "A.form". A closed form has an
            // empty path and clears the header.
            header = path.isEmpty() ? QString() : QFileInfo(path).fileName();
        });
        forms = std::make_unique<FormOpener>(document, *properties, *explorer, dialogs, &window, [this] {
            ++presses;
            document.selectItem(QString());
        });
        ProjectLifecycle::MainWindow mainWindow;
        mainWindow.setStatus = [this](int status) { statuses.append(status); };
        mainWindow.setCaption = [this](const QString &text) { caption = text; };
        mainWindow.baseCaption = QStringLiteral("Base");
        lifecycle = std::make_unique<ProjectLifecycle>(
            ProjectLifecycle::Parts{document, *explorer, *forms, *recent, *watcher}, state, dialogs, &window,
            std::move(mainWindow));
    }

    const FormModel &model() const { return document.model(); }
    // Null when the tree has no node of that name, as for the images below.
    QTreeWidgetItem *formNode(const QString &name) const { return node(1, name); }
    QTreeWidgetItem *imageNode(const QString &name) const { return node(2, name); }
    QTreeWidgetItem *selectedNode() const
    {
        const QList<QTreeWidgetItem *> selected = explorer->tree()->selectedItems();
        return selected.isEmpty() ? nullptr : selected.first();
    }
    // The fixed nodes and below them the form and image nodes, one line each.
    QStringList treeLines() const
    {
        QStringList lines;
        // A node with a grandparent is a form or an image and gets two spaces: "Forms" stays as it
        // is, "A.form" becomes "  A.form".
        for (QTreeWidgetItemIterator it(explorer->tree()); *it; ++it)
            lines.append((*it)->parent() && (*it)->parent()->parent() ? QStringLiteral("  ") + (*it)->text(0)
                                                                      : (*it)->text(0));
        return lines;
    }

private:
    QTreeWidgetItem *node(int group, const QString &name) const
    {
        // Groups count from 1 and children from 0, so group 1, the forms, is child 0 of the root
        // and group 2, the images, is child 1.
        QTreeWidgetItem *parent = explorer->tree()->topLevelItem(0)->child(group - 1);
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->text(0) == name)
                return parent->child(i);
        }
        return nullptr;
    }
};

// The two lines of a new form's file, as the program writes them.
inline QByteArray newFormFile(const QByteArray &name)
{
    // The name goes in twice, as name and as label: "A" gives "#Name:A#Label:A#". It is passed as
    // bytes, so the caller chooses the encoding of accented letters.
    return "# Quorvex File - do not change.\r\nRIZEZirorezObject#Type:Form#Name:" + name + "#Label:" + name +
           "#FormTickerText:#\r\n";
}

// A project file and its forms (name -> file content) in `folder`.
inline QString writeProject(const QString &folder, const QString &name,
                            const QMap<QString, QByteArray> &forms,
                            const QString &formsFolder = QStringLiteral("forms"))
{
    const QString projectFile = folder + QLatin1Char('/') + name + QStringLiteral(".qvp");
    // Three lines with Windows line ends: the file's mark, the project's name and the language.
    writeFile(projectFile, "QuorvexProject\r\n" + name.toUtf8() + "\r\nJava\r\n");
    // Creates missing parent folders too, and does so even when there are no forms to write.
    QDir().mkpath(folder + QLatin1Char('/') + formsFolder);
    for (auto it = forms.begin(); it != forms.end(); ++it)
        writeFile(folder + QLatin1Char('/') + formsFolder + QLatin1Char('/') + it.key(), it.value());
    return projectFile;
}
