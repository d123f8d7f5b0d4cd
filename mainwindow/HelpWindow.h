#pragma once

#include <QWidget>

class QTextBrowser;

// The in-program help: our HTML help pages from the help folder beside the
// program, opened at the table of contents.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    static QString tableOfContents();
    // Shows the table of contents; false when the help pages are missing.
    bool showTableOfContents();

private:
    QTextBrowser *m_browser;
};
