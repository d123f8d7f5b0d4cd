#pragma once

#include "mainwindow/HelpSearch.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

// The in-program help: our HTML help pages from the help folder of the
// program, opened at the table of contents, with a search field that lists
// the pages holding the words typed and opens the one chosen.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // folder: where the pages are; the program's help folder unless a test says otherwise.
    explicit HelpWindow(QWidget *parent = nullptr, const QString &folder = programHelpFolder());

    static QString programHelpFolder();
    // The program's table of contents.
    static QString tableOfContents();
    // Shows the table of contents; false when the help pages are missing.
    bool showTableOfContents();

private:
    void search();
    void openResult(QListWidgetItem *result);

    QLineEdit *m_searchField;
    QListWidget *m_results;
    QTextBrowser *m_browser;
    QString m_folder;
    HelpSearch m_search;
};
