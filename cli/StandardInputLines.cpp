/*
 * Splits standard input into lines from a buffer that outlives each call, so bytes read beyond one
 * line serve the next. Between reads the loop asks whether to stop.
 */
#include "cli/StandardInputLines.h"

#if defined(_WIN32)
#include <iostream>
#else
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

std::optional<std::string> StandardInputLines::readLine(const std::function<bool()> &stopRequested)
{
    for (;;) {
        const size_t end = m_buffered.find('\n');
        // Without a newline `end` is npos, and substr and erase then take the whole rest: a last
        // line "abc" with no line end is still delivered.
        if (end != std::string::npos || (m_ended && !m_buffered.empty())) {
            std::string line = m_buffered.substr(0, end);
            m_buffered.erase(0, end == std::string::npos ? end : end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        // Checked after the buffer, so a complete line already read is returned even when a stop
        // is requested.
        if (m_ended || (stopRequested && stopRequested()))
            return std::nullopt;
        if (!readMore())
            m_ended = true;
    }
}

#if defined(_WIN32)

// The console offers no wait with a time limit that pipes share; there a
// stop is seen after the line.
bool StandardInputLines::readMore()
{
    // getline strips the newline; it is put back because readLine searches for it.
    std::string line;
    if (!std::getline(std::cin, line))
        return false;
    m_buffered += line + '\n';
    return true;
}

#else

bool StandardInputLines::readMore()
{
    constexpr int SliceMs = 50;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&input, 1, SliceMs);
    if (ready < 0)
        return errno == EINTR; // Ctrl+C interrupts the wait
    // A quiet slice is no end of input: true sends readLine round again to ask about stopping.
    if (ready == 0)
        return true;
    char chunk[4096];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0)
        return errno == EINTR || errno == EAGAIN;
    m_buffered.append(chunk, size_t(got));
    // Zero bytes from read() mean the end of the input.
    return got > 0;
}

#endif
