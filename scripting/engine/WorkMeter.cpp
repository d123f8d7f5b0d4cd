/*
 * Meters nest on a thread: a new one takes over the counting and hands it back when destroyed, so
 * they must end in reverse order.
 */
#include "scripting/engine/WorkMeter.h"

#include "scripting/engine/Machine.h"

namespace script {

WorkMeter::WorkMeter(std::function<bool()> interruptRequested)
    : m_interruptRequested(std::move(interruptRequested)), m_outer(s_active)
{
    s_active = this;
}

WorkMeter::~WorkMeter()
{
    s_active = m_outer;
}

void WorkMeter::askHost()
{
    m_untilPoll = BytesBetweenPolls;
    if (m_interruptRequested && m_interruptRequested())
        raiseHostStop();
}

} // namespace script
