#pragma once

#include "scripting/engine/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script {

struct Value;
struct Type;

// A host routine's view of one script value of a declared type: an argument,
// a var parameter the routine may change, or the result it fills in. Records
// are read and written field by field, by name (case-insensitive) or index.
class HostValue {
public:
    HostValue(Value *cell, const Type *type) : m_cell(cell), m_type(type) {}

    int64_t toInteger() const;
    double toFloat() const;
    bool toBoolean() const;
    char16_t toChar() const;
    const Text &toText() const;
    std::string toUtf8() const;

    void setInteger(int64_t v);
    void setFloat(double v);
    void setBoolean(bool v);
    void setChar(char16_t c);
    void setText(const Text &s);
    void setUtf8(const std::string &s);

    // Records: fields; arrays: elements counted from 0. Out-of-range access
    // throws std::out_of_range.
    int count() const;
    HostValue field(const std::string &name) const;
    HostValue item(int index) const;
    // Dynamic arrays only.
    void resize(int length);

    std::string typeName() const;

private:
    Value *m_cell;
    const Type *m_type;
};

// One call of a host routine.
class HostCall {
public:
    HostCall(std::vector<HostValue> arguments, HostValue result)
        : m_arguments(std::move(arguments)), m_result(result)
    {
    }
    int argumentCount() const { return int(m_arguments.size()); }
    // A handle: var parameters are written through it.
    HostValue argument(int index) const { return m_arguments.at(size_t(index)); }
    // Written by functions; starts as the zero value of the result type.
    HostValue &result() { return m_result; }
    // Asks the host's interrupt check now and ends the script if it says
    // stop; for routines that waited (for input, say) and may have been
    // asked to stop meanwhile.
    void stopIfInterrupted() const;

private:
    std::vector<HostValue> m_arguments;
    HostValue m_result;
};

} // namespace script
