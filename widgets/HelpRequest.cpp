/*
 * Carries a request for a help page from a key press to the window that accepts it. addHelpKey
 * stores the page on the window and ties the shortcut to HelpRequest::send, which offers one event
 * to the window and then up its parents. The stored page also answers helpPageOf, which climbs
 * widget by widget.
 */
#include "widgets/HelpRequest.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

HelpRequest::HelpRequest(QString page) : QEvent(eventType()), m_page(std::move(page)) {}

QEvent::Type HelpRequest::eventType()
{
    // Registered once, on first use; a second registration would yield a different type number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool HelpRequest::send(QWidget *from, const QString &page)
{
    HelpRequest request(page);
    for (QWidget *window = from ? from->window() : nullptr; window; window = window->parentWidget()) {
        // Qt events start out accepted, so without this reset a window that ignores the request
        // would seem to have taken it.
        request.ignore();
        QCoreApplication::sendEvent(window, &request);
        if (request.isAccepted())
            return true;
    }
    return false;
}

namespace {

const char *const HelpPageProperty = "helpPage";

} // namespace

QAction *addHelpKey(QWidget *window, const QString &page)
{
    setHelpPage(window, page);
    auto *help = new QAction(window);
    help->setObjectName(QStringLiteral("helpKey"));
    help->setShortcuts(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(help, &QAction::triggered, window, [window, page] { HelpRequest::send(window, page); });
    window->addAction(help);
    return help;
}

void setHelpPage(QWidget *window, const QString &page)
{
    window->setProperty(HelpPageProperty, page);
}

QString helpPageOf(const QWidget *widget)
{
    for (const QWidget *holder = widget; holder; holder = holder->parentWidget()) {
        const QString page = holder->property(HelpPageProperty).toString();
        if (!page.isEmpty())
            return page;
    }
    return {};
}
