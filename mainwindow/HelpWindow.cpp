#include "mainwindow/HelpWindow.h"

#include "designer/model/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Varnholt Lumora Help"));
    resize(640, 520);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

QString HelpWindow::tableOfContents()
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("help/index.html"));
}

bool HelpWindow::showTableOfContents()
{
    const QString contents = tableOfContents();
    if (!QFileInfo(contents).isFile())
        return false;
    m_browser->setSource(QUrl::fromLocalFile(contents));
    show();
    raise();
    activateWindow();
    return true;
}
