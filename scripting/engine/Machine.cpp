#include "scripting/engine/Machine.h"

namespace script {

const std::vector<std::string> &errorKindNames()
{
    static const std::vector<std::string> names = {"erNoError",
                                                   "erCannotImport",
                                                   "erInvalidType",
                                                   "erInternalError",
                                                   "erInvalidHeader",
                                                   "erInvalidOpcode",
                                                   "erInvalidOpcodeParameter",
                                                   "erNoMainProc",
                                                   "erOutOfGlobalVarsRange",
                                                   "erOutOfProcRange",
                                                   "erOutOfRange",
                                                   "erOutOfStackRange",
                                                   "erTypeMismatch",
                                                   "erUnexpectedEof",
                                                   "erVersionError",
                                                   "erDivideByZero",
                                                   "erMathError",
                                                   "erCouldNotCallProc",
                                                   "erOutofRecordRange",
                                                   "erOutOfMemory",
                                                   "erException",
                                                   "erNullPointerException",
                                                   "erNullVariantError",
                                                   "erInterfaceNotSupported",
                                                   "erCustomError"};
    return names;
}

Text describeError(ErrorKind kind, const Text &param)
{
    switch (kind) {
    case ErrorKind::NoError:
        return Text();
    case ErrorKind::DivideByZero:
        return asciiText("divide by Zero");
    case ErrorKind::Exception:
        return asciiText("Exception: ") + param;
    case ErrorKind::CustomError:
        return param;
    default:
        return param.empty() ? asciiText(errorKindNames()[size_t(kind)]) : param;
    }
}

void raiseError(ErrorKind kind, const std::string &param)
{
    throw ScriptError{kind, fromUtf8(param)};
}

Machine::Machine(size_t globalCount, std::function<bool()> interruptRequested, size_t stackCells)
    : globals(globalCount), m_stack(stackCells),
      m_nativeStackBase(static_cast<const char *>(__builtin_frame_address(0))),
      m_interruptRequested(std::move(interruptRequested))
{
}

Value *Machine::pushFrame(size_t cells)
{
    const auto *here = static_cast<const char *>(__builtin_frame_address(0));
    if (++m_depth > MaxCallDepth || m_top + cells > m_stack.size() ||
        m_nativeStackBase - here > MaxNativeStack) {
        --m_depth;
        throw ScriptError{
            ErrorKind::OutOfStackRange,
            asciiText("Stack overflow: more than " + std::to_string(MaxCallDepth) + " nested calls"), false};
    }
    Value *frame = &m_stack[m_top];
    m_top += cells;
    return frame;
}

void Machine::popFrame(Value *frame, size_t cells)
{
    for (size_t i = 0; i < cells; ++i)
        frame[i].clear();
    m_top -= cells;
    --m_depth;
}

void Machine::askHost()
{
    m_pollCountdown = PollInterval;
    if (m_interruptRequested && m_interruptRequested())
        throw ScriptError{ErrorKind::CustomError, asciiText("Script stopped by the host"), false};
}

} // namespace script
