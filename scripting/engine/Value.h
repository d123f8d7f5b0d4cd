#pragma once

#include "scripting/engine/Text.h"

#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

namespace script {

// Heap parts of script values. The engine runs on one thread, so reference
// counts need no atomics; that keeps string and record traffic cheap. They
// count against the running script's memory budget.
struct Object : MeteredObject {
    int references = 0;
    virtual ~Object() = default;
};

template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T *object) : m_object(object) { retain(); }
    Ref(const Ref &other) : m_object(other.m_object) { retain(); }
    Ref(Ref &&other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U> Ref(const Ref<U> &other) : m_object(other.get()) { retain(); }
    ~Ref() { release(); }
    Ref &operator=(const Ref &other)
    {
        T *old = std::exchange(m_object, other.m_object);
        retain(); // before the release, so that assigning to itself keeps the object
        if (old && --old->references == 0)
            delete old;
        return *this;
    }
    Ref &operator=(Ref &&other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    void reset() { Ref().swap(*this); }
    void swap(Ref &other) noexcept { std::swap(m_object, other.m_object); }
    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool shared() const { return m_object && m_object->references > 1; }

private:
    void retain()
    {
        if (m_object)
            ++m_object->references;
    }
    void release()
    {
        if (m_object && --m_object->references == 0)
            delete m_object;
    }
    T *m_object = nullptr;
};

template <class T, class... Args> Ref<T> makeRef(Args &&...args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}

struct Value;

// One storage cell. Ordinals (integers, Boolean, Char, enumerations) live in
// `i`, floats in `f`; strings, records, arrays and sets in `object`. Var
// parameters hold the address of the caller's cell in `ref`, with `object`
// keeping the cell's container alive.
struct Value {
    union {
        int64_t i = 0;
        double f;
        Value *ref;
    };
    Ref<Object> object;

    void clear()
    {
        i = 0;
        object.reset();
    }
};

struct StringObject : Object {
    explicit StringObject(Text t) : text(std::move(t)) {}
    Text text;
};

// Records, static arrays and dynamic arrays: a row of cells.
struct Aggregate : Object {
    std::vector<Value, MeteredAllocator<Value>> items;
};

// Sets have at most 256 elements (ordinals 0..255).
struct SetObject : Object {
    std::bitset<256> bits;
};

const Text &textOf(const Value &value);
// The string of `value`, made unshared so it can be changed in place.
Text &mutableText(Value &value);
void setText(Value &value, Text text);

inline Aggregate *aggregateOf(const Value &value)
{
    return static_cast<Aggregate *>(value.object.get());
}

const std::bitset<256> &bitsOf(const Value &value);
void setBits(Value &value, const std::bitset<256> &bits);

// Strings and arrays stay below this many elements (cells), so a runaway
// script gets a run-time error instead of exhausting the host's memory.
constexpr int64_t MaxLength = int64_t(1) << 24;
// `length` checked against MaxLength; negative lengths count as 0. Elements
// of `cellsEach` cells (records, static arrays) are fewer; the error names
// how many elements fit.
size_t checkedLength(int64_t length, int64_t cellsEach = 1);

} // namespace script
