#pragma once

#include "scripting/engine/ExceptionClasses.h"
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
    ExceptionClass exceptionClass = ExceptionClass::Exception;
};

// The exception class Free Pascal raises for an error of `kind`:
// EDivByZero, ERangeError, EOutOfMemory, EMathError or Exception.
ExceptionClass exceptionClassOf(ErrorKind kind);
// The error as that class.
[[noreturn]] void raiseError(ErrorKind kind, const std::string &param);
[[noreturn]] void raiseError(ErrorKind kind, const std::string &param, ExceptionClass exceptionClass);
// The host's interrupt check said stop: "Script stopped by the host".
[[noreturn]] void raiseHostStop();

struct Stmt;

// Run-time state of one execution: the value stack, globals, the native
// stack guard, the interrupt hook and the exception being handled.
class Machine {
public:
    static constexpr uint32_t PollInterval = 1 << 14;
    // The value stack grows by chunks: the first of FirstChunkCells, each
    // next one twice as large up to ChunkCells. A short script so touches
    // only a few pages.
    static constexpr size_t FirstChunkCells = size_t(1) << 10;
    static constexpr size_t ChunkCells = size_t(1) << 16;

    // Calls fail with "Stack overflow" once the native stack reaches below
    // `nativeStackLimit`; with null, only memory bounds them.
    Machine(size_t globalCount, std::function<bool()> interruptRequested = nullptr,
            const char *nativeStackLimit = nullptr);

    // Called on every backward jump and call; asks the host now and then.
    void poll()
    {
        if (--m_pollCountdown == 0)
            askHost();
    }
    // Reserves `cells` zeroed cells for a call; throws on stack overflow.
    // No frame reaches its chunk's end, so every frame, an empty one too,
    // starts inside a chunk and popping it leaves a valid top.
    Value *pushFrame(size_t cells)
    {
        if (static_cast<const char *>(__builtin_frame_address(0)) < m_nativeStackLimit ||
            cells >= size_t(m_chunkEnd - m_top))
            return pushFrameSlowly(cells);
        Value *frame = m_top;
        m_top += cells;
        return frame;
    }
    // Frames are popped in the reverse order of their pushes.
    void popFrame(Value *frame, size_t cells)
    {
        for (size_t i = 0; i < cells; ++i)
            frame[i].clear();
        m_top = frame;
        if (frame == m_chunkBegin && m_chunk > 0)
            leaveChunk();
    }

    std::vector<Value> globals;
    const Stmt *currentStatement = nullptr; // see execute()
    // The exception an except block handles.
    ErrorKind exceptionKind = ErrorKind::NoError;
    Text exceptionParam;
    ExceptionClass exceptionClass = ExceptionClass::Exception;

private:
    struct Chunk {
        std::vector<Value, MeteredAllocator<Value>> cells;
        Value *outerTop = nullptr; // the top of the chunk before it
    };

    Value *pushFrameSlowly(size_t cells);
    void enterChunk(size_t cells);
    void leaveChunk();
    void askHost();

    const char *m_nativeStackLimit;
    std::vector<Chunk> m_chunks;
    size_t m_chunk = 0;
    Value *m_chunkBegin = nullptr;
    Value *m_chunkEnd = nullptr;
    Value *m_top = nullptr;
    uint32_t m_pollCountdown = PollInterval;
    std::function<bool()> m_interruptRequested;
};

struct Frame {
    Machine &machine;
    Value *locals;
    Value *globals = nullptr; // machine.globals, one load nearer
};

} // namespace script
