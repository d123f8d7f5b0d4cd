#pragma once

#include <optional>
#include <string>

namespace script {

// The exception classes `on E: Class do` can name: Exception and those
// Free Pascal's run-time library raises for the engine's run-time errors.
enum class ExceptionClass {
    Exception,
    EConvertError,
    EIntError,
    EDivByZero,
    ERangeError,
    EMathError,
    EZeroDivide,
    EInvalidOp,
    EOverflow,
    EOutOfMemory,
};

const std::string &exceptionClassName(ExceptionClass cls);
// The class an upper-case name names, if any.
std::optional<ExceptionClass> exceptionClassNamed(const std::string &upperName);
// Whether an exception of class `cls` is an `ancestor`, as `on` matches it.
bool inheritsFrom(ExceptionClass cls, ExceptionClass ancestor);

} // namespace script
