/*
 * Replaces the Ctrl+C handler while an object lives, and records a press in a flag shared by the
 * process.
 */
#include "cli/CtrlCStopsScript.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> ctrlCPressed{false};
// A signal handler may touch only lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void noteCtrlC(int)
{
    ctrlCPressed = true;
}

} // namespace

CtrlCStopsScript::CtrlCStopsScript() : m_previous(std::signal(SIGINT, noteCtrlC))
{
    // Forgets a press noted during an earlier object's life.
    ctrlCPressed = false;
}

CtrlCStopsScript::~CtrlCStopsScript()
{
    std::signal(SIGINT, m_previous);
}

bool CtrlCStopsScript::pressed()
{
    return ctrlCPressed;
}
