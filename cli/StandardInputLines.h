#pragma once

#include <functional>
#include <optional>
#include <string>

// Reads standard input line by line for Readln, waiting in slices so that
// the wait ends when the script is to stop (Ctrl+C, --timeout) rather than
// only when a line comes.
class StandardInputLines {
public:
    // The next line without its line end; nothing when `stopRequested`
    // turned true while it waited, or at the end of the input.
    std::optional<std::string> readLine(const std::function<bool()> &stopRequested);

private:
    // Waits until input is there or a slice of time has passed; false at the
    // end of the input.
    bool readMore();

    std::string m_buffered;
    bool m_ended = false;
};
