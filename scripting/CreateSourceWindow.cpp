/*
 * Builds the window around a single source pane and switches the shortcuts of three borrowed
 * clipboard actions as that pane gains and loses the focus. An event filter on the pane notices
 * the change, and the actions stay the property of their owner.
 */
#include "scripting/CreateSourceWindow.h"

#include <QAction>
#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFoCreate::TFoCreate(QWidget *parent) : QWidget(parent, Qt::Window), m_sourcePane(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("FoCreate"));
    setWindowTitle(QStringLiteral("Create source code"));
    resize(760, 560);

    m_sourcePane->setObjectName(QStringLiteral("PlusMemo1"));
    m_sourcePane->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_sourcePane->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    // The pane was created without a parent; the layout makes it a child of this window, which
    // then deletes it.
    layout->addWidget(m_sourcePane);
}

void TFoCreate::setClipboardActions(QAction *copy, QAction *cut, QAction *paste)
{
    m_copy = copy;
    m_cut = cut;
    m_paste = paste;
    // The pane may already have the focus, in which case no FocusIn would follow to set the
    // shortcuts.
    setClipboardShortcuts(m_sourcePane->hasFocus());
}

bool TFoCreate::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed and still reaches the pane.
    if (watched == m_sourcePane && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        setClipboardShortcuts(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

void TFoCreate::setClipboardShortcuts(bool paneHasFocus)
{
    const auto assign = [](QAction *action, const char *shortcut) {
        // The pointer is null before setClipboardActions() and once the action has been destroyed.
        if (action)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    };
    assign(m_copy, paneHasFocus ? "Ctrl+1" : "Ctrl+C");
    assign(m_cut, paneHasFocus ? "Ctrl+2" : "Ctrl+X");
    assign(m_paste, paneHasFocus ? "Ctrl+3" : "Ctrl+V");
}
