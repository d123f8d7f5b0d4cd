#pragma once

#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

// Lines a running script wrote that the window does not show yet. The
// script's thread adds them, the window's thread takes them in batches on a
// timer: one hand-over per batch instead of one queued call per line, so a
// script writing for ever cannot flood the window's event loop. A writer
// that gets ahead by more than `capacity` characters waits for the window
// to catch up, which keeps the window's memory and each batch small.
class PendingLines {
public:
    static constexpr qsizetype DefaultCapacity = qsizetype(1) << 20;

    explicit PendingLines(qsizetype capacity = DefaultCapacity) : m_capacity(capacity) {}

    // On the script's thread; waits while the batch is full, unless the
    // window said it takes no more.
    void add(const QString &line);
    // On the window's thread: what was added since the last take.
    QStringList take();
    // False releases a waiting writer and lets the next ones through: the
    // window will take no more until the run ends (the program is quitting).
    void setWritersWait(bool wait);

private:
    const qsizetype m_capacity;
    QMutex m_lock;
    QWaitCondition m_taken;
    QStringList m_lines;
    qsizetype m_characters = 0;
    bool m_writersWait = true;
};
