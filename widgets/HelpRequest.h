#pragma once

#include <QEvent>
#include <QString>

class QAction;
class QWidget;

// Asks for a page of the help, named by its file in the help folder (with an
// optional #anchor). It goes to a window and up its parents until one accepts
// it: the main window, which shows the help, accepts it for its own window
// and for the windows it looks after.
class HelpRequest : public QEvent {
public:
    explicit HelpRequest(QString page);

    static QEvent::Type eventType();
    const QString &page() const { return m_page; }

    // Sends a request for the page from the widget's window; true when a
    // window took it.
    static bool send(QWidget *from, const QString &page);

private:
    QString m_page;
};

// Gives a window the platform's help key (F1): pressed anywhere in the
// window, it asks for the page.
QAction *addHelpKey(QWidget *window, const QString &page);

// Names the help page of a window whose F1 is handled elsewhere (the main
// window's help command), or of a part of a window (a tool window, a page of
// it); addHelpKey names it too.
void setHelpPage(QWidget *window, const QString &page);
// The help page of the widget or of the nearest widget holding it that has
// one, up through the windows it opened over; empty when none has.
QString helpPageOf(const QWidget *widget);
