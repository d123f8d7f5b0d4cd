#include "mainwindow/HelpWindow.h"

#include "designer/model/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent, const QString &folder)
    : QWidget(parent, Qt::Window), m_searchField(new QLineEdit), m_results(new QListWidget),
      m_browser(new QTextBrowser), m_folder(folder), m_search(folder)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Varnholt Lumora Help"));
    resize(720, 560);
    m_searchField->setObjectName(QStringLiteral("helpSearchField"));
    m_searchField->setPlaceholderText(QStringLiteral("Search the help (words, then Enter)"));
    m_searchField->setClearButtonEnabled(true);
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    m_results->setMaximumHeight(130);
    m_results->hide();
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_searchField);
    layout->addWidget(m_results);
    layout->addWidget(m_browser, 1);

    connect(m_searchField, &QLineEdit::returnPressed, this, &HelpWindow::search);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().isEmpty())
            m_results->hide();
    });
    connect(m_results, &QListWidget::itemActivated, this, &HelpWindow::openResult);
    connect(m_results, &QListWidget::itemClicked, this, &HelpWindow::openResult);
}

QString HelpWindow::programHelpFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("help"));
}

QString HelpWindow::tableOfContents()
{
    return QDir(programHelpFolder()).filePath(QStringLiteral("index.html"));
}

bool HelpWindow::showTableOfContents()
{
    const QString contents = QDir(m_folder).filePath(QStringLiteral("index.html"));
    if (!QFileInfo(contents).isFile())
        return false;
    m_browser->setSource(QUrl::fromLocalFile(contents));
    show();
    raise();
    activateWindow();
    return true;
}

void HelpWindow::search()
{
    m_results->clear();
    const QString words = m_searchField->text().trimmed();
    if (words.isEmpty()) {
        m_results->hide();
        return;
    }
    const QList<HelpSearch::Page> pages = m_search.find(words);
    for (const HelpSearch::Page &page : pages) {
        auto *result = new QListWidgetItem(page.title, m_results);
        result->setData(Qt::UserRole, page.path);
    }
    if (pages.isEmpty()) {
        auto *none = new QListWidgetItem(QStringLiteral("No page holds all of these words."), m_results);
        none->setFlags(Qt::NoItemFlags);
    }
    m_results->show();
    if (!pages.isEmpty()) {
        m_results->setCurrentRow(0);
        openResult(m_results->item(0));
    }
}

// Opens the page and marks the first place where the first word stands.
void HelpWindow::openResult(QListWidgetItem *result)
{
    const QString path = result ? result->data(Qt::UserRole).toString() : QString();
    if (path.isEmpty())
        return;
    m_browser->setSource(QUrl::fromLocalFile(path));
    const QStringList words = m_searchField->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty())
        m_browser->find(words.first());
}
