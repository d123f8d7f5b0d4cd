/*
 * Gives host routines typed access to script values. A HostValue is a non-owning pair of cell
 * pointer and type, so copies of it act on the same cell, and writing through one changes the
 * script's value. field() and item() return further handles that point into the aggregate behind
 * the cell. Where the type decides how to read or write, checked() turns a missing type into a
 * std::logic_error.
 */
#include "scripting/engine/HostValue.h"

#include "scripting/engine/Types.h"
#include "scripting/engine/WorkMeter.h"

#include <stdexcept>

namespace script {

namespace {

// A procedure's result() has no type; touching it is a host bug.
const Type *checked(const Type *type)
{
    if (!type)
        throw std::logic_error("a procedure has no result");
    return type;
}

} // namespace

int64_t HostValue::toInteger() const
{
    // The cast drops a float's fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return checked(m_type)->kind == TypeKind::Float ? int64_t(m_cell->f) : m_cell->i;
}

double HostValue::toFloat() const
{
    return checked(m_type)->kind == TypeKind::Float ? m_cell->f : double(m_cell->i);
}

bool HostValue::toBoolean() const
{
    return m_cell->i != 0;
}

char16_t HostValue::toChar() const
{
    return char16_t(m_cell->i);
}

const Text &HostValue::toText() const
{
    return textOf(*m_cell);
}

std::string HostValue::toUtf8() const
{
    if (checked(m_type)->kind == TypeKind::Char)
        return script::toUtf8(toChar());
    // The qualifier is needed because the member of the same name hides the namespace's function.
    return script::toUtf8(toText());
}

void HostValue::setInteger(int64_t v)
{
    // An integer wraps to its declared range, so 300 put in an unsigned 8-bit number becomes 44.
    // Other ordinals take the value unchanged.
    if (checked(m_type)->kind == TypeKind::Float)
        m_cell->f = double(v);
    else
        m_cell->i = checked(m_type)->kind == TypeKind::Integer ? wrapInteger(v, checked(m_type)->range) : v;
}

void HostValue::setFloat(double v)
{
    m_cell->f = v;
}

void HostValue::setBoolean(bool v)
{
    m_cell->i = v;
}

void HostValue::setChar(char16_t c)
{
    m_cell->i = c;
}

void HostValue::setText(const Text &s)
{
    script::setText(*m_cell, s);
}

void HostValue::setUtf8(const std::string &s)
{
    script::setText(*m_cell, fromUtf8(s));
}

int HostValue::count() const
{
    if (checked(m_type)->kind == TypeKind::Record)
        return int(m_type->fields.size());
    // An array cell without an object counts as empty.
    if (m_type->isArray())
        return m_cell->object ? int(aggregateOf(*m_cell)->items.size()) : 0;
    return 0;
}

HostValue HostValue::field(const std::string &name) const
{
    // A value that is no record gets -1 too, so it fails with the same exception as an unknown
    // name.
    const int index = checked(m_type)->kind == TypeKind::Record ? m_type->fieldIndex(asciiUpper(name)) : -1;
    if (index < 0)
        throw std::out_of_range("no field '" + name + "' in " + typeName());
    return HostValue(&aggregateOf(*m_cell)->items[size_t(index)], m_type->fields[size_t(index)].type);
}

HostValue HostValue::item(int index) const
{
    // count() is 0 for a type without parts and for an array without an object, so this test also
    // guards the dereferences below.
    if (index < 0 || index >= count())
        throw std::out_of_range("index " + std::to_string(index) + " out of range in " + typeName());
    if (checked(m_type)->kind == TypeKind::Record)
        return HostValue(&aggregateOf(*m_cell)->items[size_t(index)], m_type->fields[size_t(index)].type);
    return HostValue(&aggregateOf(*m_cell)->items[size_t(index)], m_type->element);
}

void HostValue::resize(int length)
{
    // The length is tested before the cast to size_t, which would make a negative one huge.
    if (checked(m_type)->kind != TypeKind::DynamicArray || length < 0)
        throw std::logic_error("resize needs a dynamic array and a length from 0");
    resizeArray(*m_cell, size_t(length), m_type->element);
}

std::string HostValue::typeName() const
{
    return m_type ? m_type->displayName() : "no type";
}

void HostCall::stopIfInterrupted() const
{
    WorkMeter::askHostNow();
}

} // namespace script
