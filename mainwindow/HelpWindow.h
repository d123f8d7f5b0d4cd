#pragma once

#include "mainwindow/HelpSearch.h"

#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

// The in-program help: our HTML help pages from the help folder of the
// program, opened at the table of contents or at the page of a window, with
// Back, Forward and Home (the contents) as in a browser, and a search field
// that lists the pages holding the words typed and opens the one chosen.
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
    // Shows a page of the help folder, "page.html" or "page.html#place";
    // false when the page is missing.
    bool showPage(const QString &page);
    // Where a page is looked for.
    QString pagePath(const QString &page) const;

private:
    void createNavigation();
    void search();
    void openResult(QListWidgetItem *result);

    QLineEdit *m_searchField;
    QListWidget *m_results;
    QTextBrowser *m_browser;
    QString m_folder;
    HelpSearch m_search;
};
