/*
 * Answers name and ancestry questions about exception classes from one constant table, which is
 * indexed by enumeration value and so needs exactly one row per enumerator, in the same order.
 */
#include "scripting/engine/ExceptionClasses.h"

#include "scripting/engine/Text.h"

namespace script {

namespace {

struct ClassEntry {
    ExceptionClass cls;
    std::string name;
    ExceptionClass parent; // Exception's is itself
};

// In the order of the enumeration, with Free Pascal's ancestry.
const ClassEntry Classes[] = {
    {ExceptionClass::Exception, "Exception", ExceptionClass::Exception},
    {ExceptionClass::EConvertError, "EConvertError", ExceptionClass::Exception},
    {ExceptionClass::EIntError, "EIntError", ExceptionClass::Exception},
    {ExceptionClass::EDivByZero, "EDivByZero", ExceptionClass::EIntError},
    {ExceptionClass::ERangeError, "ERangeError", ExceptionClass::EIntError},
    {ExceptionClass::EMathError, "EMathError", ExceptionClass::Exception},
    {ExceptionClass::EZeroDivide, "EZeroDivide", ExceptionClass::EMathError},
    {ExceptionClass::EInvalidOp, "EInvalidOp", ExceptionClass::EMathError},
    {ExceptionClass::EOverflow, "EOverflow", ExceptionClass::EMathError},
    {ExceptionClass::EOutOfMemory, "EOutOfMemory", ExceptionClass::Exception},
};

const ClassEntry &entryOf(ExceptionClass cls)
{
    return Classes[size_t(cls)];
}

} // namespace

const std::string &exceptionClassName(ExceptionClass cls)
{
    return entryOf(cls).name;
}

// Only the table's side is upper-cased here: "EDIVBYZERO" is found, "EDivByZero" is not.
std::optional<ExceptionClass> exceptionClassNamed(const std::string &upperName)
{
    for (const ClassEntry &entry : Classes) {
        if (asciiUpper(entry.name) == upperName)
            return entry.cls;
    }
    return std::nullopt;
}

// Climbs the parent links: EDivByZero against Exception passes EIntError and then matches; against
// EMathError it ends at Exception with false.
bool inheritsFrom(ExceptionClass cls, ExceptionClass ancestor)
{
    for (;;) {
        if (cls == ancestor)
            return true;
        // This has to end the climb, after the match test: Exception is its own parent, so going
        // on would loop forever.
        if (cls == ExceptionClass::Exception)
            return false;
        cls = entryOf(cls).parent;
    }
}

} // namespace script
