/*
 * Hands lines from the script's thread to the window's under one lock, holding the writer back
 * while the batch is over capacity.
 */
#include "scriptwindow/PendingLines.h"

#include <QMutexLocker>

void PendingLines::add(const QString &line)
{
    QMutexLocker locker(&m_lock);
    while (m_writersWait && m_characters > m_capacity)
        m_taken.wait(&m_lock);
    m_lines.append(line);
    // One more per line, so that empty lines count too.
    m_characters += line.size() + 1;
}

QStringList PendingLines::take()
{
    QStringList lines;
    {
        const QMutexLocker locker(&m_lock);
        lines.swap(m_lines);
        m_characters = 0;
    }
    m_taken.wakeAll();
    return lines;
}

void PendingLines::setWritersWait(bool wait)
{
    {
        const QMutexLocker locker(&m_lock);
        m_writersWait = wait;
    }
    m_taken.wakeAll();
}
