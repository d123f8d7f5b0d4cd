#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace script {

// Counts the bytes that the script running on this thread searches, fills
// and copies inside built-ins, and asks the host's interrupt check after
// every few megabytes of them, a few milliseconds' work. The Machine polls
// loops and calls; this stops a script as promptly while it spends its time
// in long built-in calls (Pos on a huge text, StringOfChar, copies of large
// arrays). Outside a run nothing is counted.
class WorkMeter {
public:
    static constexpr int64_t BytesBetweenPolls = int64_t(4) << 20;

    // Counts this thread's work from now until it is destroyed.
    explicit WorkMeter(std::function<bool()> interruptRequested);
    ~WorkMeter();
    WorkMeter(const WorkMeter &) = delete;
    WorkMeter &operator=(const WorkMeter &) = delete;

    static void count(size_t bytes)
    {
        if (WorkMeter *meter = s_active) {
            meter->m_untilPoll -= int64_t(std::min<size_t>(bytes, INT64_MAX / 2));
            if (meter->m_untilPoll < 0)
                meter->askHost();
        }
    }
    // Asks the host at once: for host routines that waited for something.
    static void askHostNow()
    {
        if (WorkMeter *meter = s_active)
            meter->askHost();
    }

private:
    void askHost();

    static inline thread_local WorkMeter *s_active = nullptr;
    std::function<bool()> m_interruptRequested;
    int64_t m_untilPoll = BytesBetweenPolls;
    WorkMeter *m_outer;
};

} // namespace script
