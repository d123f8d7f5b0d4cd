/*
 * Turns error kinds into texts, exception classes and thrown ScriptErrors, and does the slower
 * part of Machine's value stack. The inline pushFrame comes here when a frame does not fit its
 * chunk or the native stack runs low, popFrame when it empties a chunk other than the first.
 * m_top, m_chunkBegin and m_chunkEnd describe the chunk at index m_chunk, so entering and leaving
 * a chunk must change them together. Cells are reused by later frames, which relies on popFrame
 * having cleared them.
 */
#include "scripting/engine/Machine.h"

namespace script {

const std::vector<std::string> &errorKindNames()
{
    // The order must match ErrorKind, because describeError uses the enum's value as the index:
    // DivideByZero is 15 and picks "erDivideByZero".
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
    case ErrorKind::OutOfMemory:
        // MemoryMeter throws this kind with an empty text so as not to allocate, and the wording
        // is supplied here instead.
        return param.empty() ? asciiText("Out of memory") : param;
    default:
        return param.empty() ? asciiText(errorKindNames()[size_t(kind)]) : param;
    }
}

ExceptionClass exceptionClassOf(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::DivideByZero:
        return ExceptionClass::EDivByZero;
    case ErrorKind::OutOfRange:
        return ExceptionClass::ERangeError;
    case ErrorKind::OutOfMemory:
        return ExceptionClass::EOutOfMemory;
    case ErrorKind::MathError:
        return ExceptionClass::EMathError;
    default:
        return ExceptionClass::Exception;
    }
}

void raiseError(ErrorKind kind, const std::string &param)
{
    raiseError(kind, param, exceptionClassOf(kind));
}

void raiseError(ErrorKind kind, const std::string &param, ExceptionClass exceptionClass)
{
    throw ScriptError{kind, fromUtf8(param), true, 0, 0, exceptionClass};
}

void raiseHostStop()
{
    throw ScriptError{ErrorKind::CustomError, asciiText("Script stopped by the host"), false};
}

Machine::Machine(size_t globalCount, std::function<bool()> interruptRequested, const char *nativeStackLimit)
    : globals(globalCount), m_nativeStackLimit(nativeStackLimit),
      m_interruptRequested(std::move(interruptRequested))
{
}

Value *Machine::pushFrameSlowly(size_t cells)
{
    // pushFrame comes here for two reasons, so the stack test is repeated to tell them apart. The
    // error is thrown directly because raiseError would make it catchable.
    if (static_cast<const char *>(__builtin_frame_address(0)) < m_nativeStackLimit)
        throw ScriptError{ErrorKind::OutOfStackRange, asciiText("Stack overflow"), false};
    // Before the first push all chunk pointers are null and the room is 0, so even a frame of no
    // cells enters a chunk. The extra cell keeps the frame from reaching the chunk's end.
    if (cells >= size_t(m_chunkEnd - m_top))
        enterChunk(cells + 1);
    Value *frame = m_top;
    m_top += cells;
    return frame;
}

void Machine::enterChunk(size_t cells)
{
    // Chunks that were left stay allocated, so a script whose calls go back and forth over a
    // chunk's end does not allocate each time.
    const size_t next = m_chunks.empty() ? 0 : m_chunk + 1;
    if (next < m_chunks.size() && m_chunks[next].cells.size() < cells)
        m_chunks.resize(next); // too small for this frame; the chunks after it are unused
    // Chunk 0 gets 1024 cells, chunk 1 gets 2048, and from chunk 6 on it is 65536; a larger frame
    // gets a chunk of its own size. Growing m_chunks moves the inner vectors but not their cells,
    // so pointers to outer frames stay valid.
    if (next == m_chunks.size())
        m_chunks.push_back({std::vector<Value, MeteredAllocator<Value>>(std::max(
                                cells, std::min(FirstChunkCells << std::min<size_t>(next, 6), ChunkCells))),
                            nullptr});
    Chunk &chunk = m_chunks[next];
    chunk.outerTop = m_top;
    m_chunk = next;
    m_chunkBegin = chunk.cells.data();
    m_chunkEnd = m_chunkBegin + chunk.cells.size();
    m_top = m_chunkBegin;
}

void Machine::leaveChunk()
{
    // outerTop belongs to the chunk being left, so it is read before m_chunk steps down.
    m_top = m_chunks[m_chunk].outerTop;
    Chunk &outer = m_chunks[--m_chunk];
    m_chunkBegin = outer.cells.data();
    m_chunkEnd = m_chunkBegin + outer.cells.size();
}

void Machine::askHost()
{
    // Without the reset the unsigned counter would wrap below 0 and the next question would come
    // some four billion polls later, not 16384.
    m_pollCountdown = PollInterval;
    if (m_interruptRequested && m_interruptRequested())
        raiseHostStop();
}

} // namespace script
