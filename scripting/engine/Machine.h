#pragma once

#include "scripting/engine/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace script {

// The script-visible exception kinds, in the order of the TPSExceptionType
// enumeration that scripts compare ExceptionType against.
enum class ErrorKind {
    NoError,
    CannotImport,
    InvalidType,
    InternalError,
    InvalidHeader,
    InvalidOpcode,
    InvalidOpcodeParameter,
    NoMainProc,
    OutOfGlobalVarsRange,
    OutOfProcRange,
    OutOfRange,
    OutOfStackRange,
    TypeMismatch,
    UnexpectedEof,
    VersionError,
    DivideByZero,
    MathError,
    CouldNotCallProc,
    OutofRecordRange,
    OutOfMemory,
    Exception,
    NullPointerException,
    NullVariantError,
    InterfaceNotSupported,
    CustomError,
};

// The names scripts use for ErrorKind, "erNoError" ... "erCustomError".
const std::vector<std::string> &errorKindNames();
// What ExceptionToString gives and what a run reports for an uncaught error.
Text describeError(ErrorKind kind, const Text &param);

// A run-time error on its way up. `catchable` is false for the ones a script
// must not swallow: stack overflow and the host's interrupt.
struct ScriptError {
    ErrorKind kind;
    Text param;
    bool catchable = true;
    int row = 0;
    int col = 0;
};

[[noreturn]] void raiseError(ErrorKind kind, const std::string &param);

// Run-time state of one execution: the value stack, globals, call depth, the
// interrupt hook and the exception being handled.
class Machine {
public:
    static constexpr int MaxCallDepth = 1000;
    static constexpr size_t StackCells = 1 << 18;
    static constexpr uint32_t PollInterval = 1 << 14;
    // Deep recursion inside one call's statements also uses the C++ stack;
    // this much of it is the most a run may take.
    static constexpr ptrdiff_t MaxNativeStack = ptrdiff_t(4) << 20;

    Machine(size_t globalCount, std::function<bool()> interruptRequested, size_t stackCells = StackCells);

    // Called on every backward jump and call; asks the host now and then.
    void poll()
    {
        if (--m_pollCountdown == 0)
            askHost();
    }
    // Reserves `cells` zeroed cells for a call; throws on stack overflow.
    Value *pushFrame(size_t cells);
    void popFrame(Value *frame, size_t cells);

    std::vector<Value> globals;
    ErrorKind exceptionKind = ErrorKind::NoError;
    Text exceptionParam;

private:
    void askHost();

    std::vector<Value> m_stack;
    size_t m_top = 0;
    const char *m_nativeStackBase;
    int m_depth = 0;
    uint32_t m_pollCountdown = PollInterval;
    std::function<bool()> m_interruptRequested;
};

struct Frame {
    Machine &machine;
    Value *locals;
};

} // namespace script
