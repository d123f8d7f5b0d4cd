#include "scripting/engine/MemoryMeter.h"

#include "scripting/engine/Machine.h"

namespace script {

MemoryMeter::MemoryMeter(size_t budget)
    : m_budget(int64_t(std::min<size_t>(budget, INT64_MAX / 2))), m_outer(s_active)
{
    s_active = this;
}

MemoryMeter::~MemoryMeter()
{
    s_active = m_outer;
}

void *MeteredObject::operator new(size_t size)
{
    MemoryMeter::charge(size);
    WorkMeter::count(size);
    return ::operator new(size);
}

void MeteredObject::operator delete(void *object, size_t size)
{
    MemoryMeter::release(size);
    ::operator delete(object);
}

void MemoryMeter::exceeded()
{
    // The error's text is left empty: building it must not allocate here.
    throw ScriptError{ErrorKind::OutOfMemory, Text(), false};
}

} // namespace script
