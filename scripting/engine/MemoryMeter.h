#pragma once

#include "scripting/engine/WorkMeter.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace script {

// Counts the bytes that the script running on this thread holds in strings,
// arrays, records and call frames, and stops the script with "Out of memory"
// once they would pass its budget. While a script compiles it counts the
// source text, the nodes and the constants the same way. Outside a run or a
// compilation nothing is counted.
class MemoryMeter {
public:
    // Counts this thread's allocations from now until it is destroyed.
    explicit MemoryMeter(size_t budget);
    ~MemoryMeter();
    MemoryMeter(const MemoryMeter &) = delete;
    MemoryMeter &operator=(const MemoryMeter &) = delete;

    static void charge(size_t bytes)
    {
        if (MemoryMeter *meter = s_active)
            meter->add(int64_t(bytes));
    }
    static void release(size_t bytes)
    {
        if (MemoryMeter *meter = s_active)
            meter->m_used -= int64_t(bytes);
    }

    int64_t used() const { return m_used; }

private:
    void add(int64_t bytes)
    {
        if (bytes > m_budget - m_used)
            exceeded();
        m_used += bytes;
    }
    [[noreturn]] void exceeded();

    static inline thread_local MemoryMeter *s_active = nullptr;
    int64_t m_budget;
    int64_t m_used = 0;
    MemoryMeter *m_outer;
};

// A base for the engine's heap objects (values, compiled nodes): each one
// counts against the running meters while it lives.
// Out of line: inlined, GCC takes the pair for a mismatched new and delete.
struct MeteredObject {
    static void *operator new(size_t size);
    static void operator delete(void *object, size_t size);
};

// The standard allocator, with every block counted by the running meters:
// its bytes are held, and filled or copied.
template <class T> struct MeteredAllocator {
    using value_type = T;
    MeteredAllocator() = default;
    template <class U> MeteredAllocator(const MeteredAllocator<U> &) {}
    T *allocate(size_t n)
    {
        MemoryMeter::charge(n * sizeof(T));
        WorkMeter::count(n * sizeof(T));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, size_t n)
    {
        MemoryMeter::release(n * sizeof(T));
        std::allocator<T>().deallocate(p, n);
    }
    template <class U> bool operator==(const MeteredAllocator<U> &) const { return true; }
    template <class U> bool operator!=(const MeteredAllocator<U> &) const { return false; }
};

} // namespace script
