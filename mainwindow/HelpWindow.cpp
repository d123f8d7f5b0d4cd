/*
 * Shows a folder of HTML pages in a browser widget, with navigation and a search list. A page is
 * reached in two ways: showPage() turns a name into a file URL, loads it and brings the window to
 * the front, while search() fills the list with paths that openResult() hands to the browser. Back
 * and Forward follow the browser's own history, so pages reached either way are part of it. A
 * missing page is reported to the caller as false, and the window then stays as it was.
 */
#include "mainwindow/HelpWindow.h"

#include "designer/model/ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString ContentsPage = QStringLiteral("index.html");

} // namespace

HelpWindow::HelpWindow(QWidget *parent, const QString &folder)
    : QWidget(parent, Qt::Window), m_searchField(new QLineEdit), m_results(new QListWidget),
      m_browser(new QTextBrowser), m_folder(folder), m_search(folder)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Varnholt Lumora Help"));
    resize(720, 560);
    m_searchField->setObjectName(QStringLiteral("helpSearchField"));
    m_searchField->setPlaceholderText(tr("Search the help (words, then Enter)"));
    m_searchField->setClearButtonEnabled(true);
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    m_results->setMaximumHeight(130);
    m_results->hide();
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Web links go to the desktop's browser; without this the help browser would try to load them
    // itself.
    m_browser->setOpenExternalLinks(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // Needs the layout set above, because it adds its bar through layout(), and comes before the
    // other widgets so that the bar is the top row.
    createNavigation();
    layout->addWidget(m_searchField);
    layout->addWidget(m_results);
    layout->addWidget(m_browser, 1);

    connect(m_searchField, &QLineEdit::returnPressed, this, &HelpWindow::search);
    // Emptying the field only hides the list; its entries stay until the next search() clears
    // them.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().isEmpty())
            m_results->hide();
    });
    // Activation covers the Enter key; the click signal makes one click enough where the platform
    // activates on a double click.
    connect(m_results, &QListWidget::itemActivated, this, &HelpWindow::openResult);
    connect(m_results, &QListWidget::itemClicked, this, &HelpWindow::openResult);
}

void HelpWindow::createNavigation()
{
    auto *bar = new QToolBar;
    bar->setObjectName(QStringLiteral("helpNavigation"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcuts(QKeySequence::Back);
    // Off until the browser reports through backwardAvailable, connected below, that there is a
    // page to go back to.
    back->setEnabled(false);
    QAction *forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcuts(QKeySequence::Forward);
    forward->setEnabled(false);
    // Home is the table of contents, whatever page the window opened at.
    QAction *home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"));
    home->setObjectName(QStringLiteral("helpHome"));
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // iconText() is the caption without its "&", and shortcut() the first of the keys, so a tip
    // reads like "Back (Alt+Left)".
    for (QAction *action : {back, forward, home})
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            action->iconText(), action->shortcut().toString(QKeySequence::NativeText)));

    // Closed from the keyboard as other help viewers are: the desktop's Close
    // key (Ctrl+W) and Escape.
    auto *closeWindow = new QAction(tr("Close"), this);
    closeWindow->setObjectName(QStringLiteral("helpClose"));
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    closeKeys << QKeySequence(Qt::Key_Escape);
    closeWindow->setShortcuts(closeKeys);
    // A shortcut works only once its action belongs to a widget, and this one stands in no bar or
    // menu.
    addAction(closeWindow);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);

    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, &HelpWindow::showTableOfContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    layout()->addWidget(bar);
}

QString HelpWindow::programHelpFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("help"));
}

QString HelpWindow::tableOfContents()
{
    return QDir(programHelpFolder()).filePath(ContentsPage);
}

bool HelpWindow::showTableOfContents()
{
    return showPage(ContentsPage);
}

QString HelpWindow::pagePath(const QString &page) const
{
    // Cuts off the place: "page.html#keys" gives the file "page.html", and a name without "#" is
    // kept whole.
    return QDir(m_folder).filePath(page.section(QLatin1Char('#'), 0, 0));
}

bool HelpWindow::showPage(const QString &page)
{
    const QString path = pagePath(page);
    // Checked before the browser is touched, so a missing page neither replaces the one shown nor
    // opens the window.
    if (!QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    // The place is set apart from the path, since fromLocalFile() would take a "#" as part of the
    // file name. For "page.html#keys" the fragment is "keys".
    if (page.contains(QLatin1Char('#')))
        url.setFragment(page.section(QLatin1Char('#'), 1));
    m_browser->setSource(url);
    // Asked from a modal dialog, the help would take no input until the
    // dialog closes: it is then modal itself, above the dialog.
    const QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (modality != windowModality()) {
        // Qt applies a new modality only when a window is next shown, so a visible one is hidden
        // first and shown again below.
        hide();
        setWindowModality(modality);
    }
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
        // Given the list as parent, the item adds itself to it; the path travels with it for
        // openResult().
        auto *result = new QListWidgetItem(page.title, m_results);
        result->setData(Qt::UserRole, page.path);
    }
    if (pages.isEmpty()) {
        auto *none = new QListWidgetItem(tr("No page holds all of these words."), m_results);
        // Without flags the line can't be selected, and as it carries no path openResult() would
        // ignore it too.
        none->setFlags(Qt::NoItemFlags);
    }
    m_results->show();
    if (!pages.isEmpty()) {
        // find() returns the best match first, so the top row is opened at once without a further
        // key press.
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
    // The page is loaded first because find() below searches the document the browser holds at
    // that moment.
    m_browser->setSource(QUrl::fromLocalFile(path));
    const QStringList words = m_searchField->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty())
        m_browser->find(words.first());
}
