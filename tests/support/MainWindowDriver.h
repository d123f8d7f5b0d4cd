#pragma once

#include "designer/DesignerCanvas.h"
#include "designer/model/FormModel.h"
#include "mainwindow/MainWindow.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/ProjectExplorer.h"
#include "toolwindows/PropertiesWindow.h"
#include "toolwindows/PropertyGrid.h"
#include "toolwindows/PropertySheet.h"
#include "widgets/NavigationBar.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QtTest>

// Drives a main window as the user drives it: presses on the preview, palette
// picks, choices in the item chooser and values typed into the property grid.
class MainWindowDriver {
public:
    explicit MainWindowDriver(MainWindow &window) : m_window(window) {}

    FormDocument &document() const { return m_window.document(); }
    const FormModel &designer() const { return document().model(); }
    PropertiesWindow &properties() const { return *m_window.propertiesWindow(); }
    QComboBox &chooser() const { return *properties().itemChooser(); }
    PropertyGrid &grid() const { return *properties().grid(); }

    // Empties the form and reads the lines into it, then selects the form as
    // opening a form does.
    void load(const QStringList &lines)
    {
        document().loadLines(lines);
        pressAt(0);
    }

    // The picture nodes of the project explorer.
    void setImages(const QStringList &names)
    {
        QTreeWidget *tree = m_window.explorerWindow()->tree();
        QTreeWidgetItem *images =
            tree->findItems(QStringLiteral("Images"), Qt::MatchExactly | Qt::MatchRecursive).constFirst();
        qDeleteAll(images->takeChildren());
        for (const QString &name : names)
            new QTreeWidgetItem(images, {name});
    }

    // A click on the project explorer's node of that text.
    void clickNode(const QString &text) const
    {
        QTreeWidget *tree = m_window.explorerWindow()->tree();
        const QList<QTreeWidgetItem *> nodes = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (nodes.size() != 1)
            qFatal("no single explorer node %s", qPrintable(text));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(nodes.first()).center());
    }

    void pick(ControlsPalette::Entry entry) const
    {
        m_window.paletteWindow()->navigationBar()->clickEntry(0, entry);
    }
    int pickedEntry() const { return m_window.paletteWindow()->navigationBar()->selectedEntry(0); }

    // A mouse press and release at y on the preview.
    void pressAt(int y) const
    {
        QWidget *preview = m_window.designer();
        QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(20, y));
        QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(20, y));
    }

    // The middle of an item on the preview, painted first so that the items have their places.
    QPoint middleOf(int index) const
    {
        m_window.designer()->repaint();
        const FormItem &item = designer().items().at(index);
        return QPoint(20, (item.top + item.bottom) / 2);
    }

    // A press and release on the middle of an item.
    void pressOnItem(int index) const { pressAt(middleOf(index).y()); }

    // A press below the last item, which selects the form.
    void pressBelowItems() const
    {
        m_window.designer()->repaint();
        pressAt(designer().itemCount() ? designer().items().at(designer().itemCount() - 1).bottom + 2 : 1);
    }

    // Chooses an entry of the item chooser as the user does.
    void choose(const QString &entry) const
    {
        const int index = chooser().findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            qFatal("no chooser entry %s", qPrintable(entry));
        chooser().setCurrentIndex(index);
        emit chooser().activated(index);
    }

    // Opens the value editor of a row as a click on the value does.
    template <class Editor> Editor *openEditor(const QString &caption) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // closed editors are gone
        grid().editItem(grid().topLevelItem(grid().rowOf(caption)), 1);
        return grid().viewport()->findChild<Editor *>();
    }

    // Return in an editor commits its value once the events are handled.
    static void pressReturn(QWidget *editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QStringList chooserEntries() const
    {
        QStringList entries;
        for (int i = 0; i < chooser().count(); ++i)
            entries << chooser().itemText(i);
        return entries;
    }

    // Each row as "Caption=value", followed by " [choice;choice]" for a choice
    // row and " only[...]" for a list-only one, then " flags[...]" for its flags.
    QStringList rows() const
    {
        QStringList rows;
        for (int i = 0; i < grid().rowCount(); ++i) {
            const PropertyRow row = grid().row(i);
            QString text = row.caption + QLatin1Char('=') + grid().value(i);
            if (!row.choices.isEmpty()) {
                text += (row.listOnly ? QStringLiteral(" only[") : QStringLiteral(" [")) +
                        row.choices.join(QLatin1Char(';')) + QLatin1Char(']');
            }
            if (!row.flags.isEmpty())
                text += QStringLiteral(" flags[") + row.flags.join(QLatin1Char(';')) + QLatin1Char(']');
            rows << text;
        }
        return rows;
    }

    QString selectedProperty(const QString &name) const
    {
        const QString value = designer().selectedProperty(name);
        return value;
    }

private:
    MainWindow &m_window;
};
