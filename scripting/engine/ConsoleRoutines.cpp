#include "scripting/engine/ConsoleRoutines.h"

#include "scripting/engine/MemoryMeter.h"

#include <memory>
#include <utility>

namespace script {

namespace {

// What a host keeping a line holds for it: the text as UTF-16, and the
// bookkeeping of a line in a list or a document.
size_t keptLineBytes(const std::string &utf8)
{
    constexpr size_t LineOverhead = 64;
    return 2 * utf8.size() + LineOverhead;
}

// The routine that passes a line on to `write`, charging it when it is kept.
ScriptEngine::HostFunction lineWriter(std::function<void(const std::string &)> write, bool kept)
{
    return [write = std::move(write), kept](HostCall &call) {
        const std::string line = call.argument(0).toUtf8();
        if (kept)
            MemoryMeter::charge(keptLineBytes(line));
        write(line);
    };
}

// Write's text, waiting for the end of its line.
class PendingLine {
public:
    PendingLine(std::function<void(const std::string &)> writeln, bool kept)
        : m_writeln(std::move(writeln)), m_kept(kept)
    {
    }

    // Past a megabyte the text is handed on as a line of its own, so a
    // script that writes in a loop and never ends a line cannot pile up
    // memory outside its budget.
    void write(const std::string &text)
    {
        m_text += text;
        if (m_text.size() >= MaxBytes)
            endLine(std::string());
    }
    void endLine(const std::string &text)
    {
        std::string line = std::move(m_text);
        m_text.clear();
        line += text;
        if (m_kept)
            MemoryMeter::charge(keptLineBytes(line));
        m_writeln(line);
    }
    void flush()
    {
        if (!m_text.empty())
            endLine(std::string());
    }

private:
    static constexpr size_t MaxBytes = size_t(1) << 20;
    std::function<void(const std::string &)> m_writeln;
    bool m_kept;
    std::string m_text;
};

} // namespace

void registerConsoleRoutines(ScriptEngine &engine, const ConsoleCallbacks &callbacks)
{
    auto pending = std::make_shared<PendingLine>(callbacks.writeln, callbacks.outputIsKept);
    engine.registerRoutine("procedure Write(s: string);",
                           [pending](HostCall &call) { pending->write(call.argument(0).toUtf8()); });
    engine.registerRoutine("procedure Writeln(s: string);",
                           [pending](HostCall &call) { pending->endLine(call.argument(0).toUtf8()); });
    engine.registerRunEnd([pending] { pending->flush(); });
    engine.registerRoutine("function Readln(question: string):string;",
                           [readln = callbacks.readln](HostCall &call) {
                               call.result().setUtf8(readln(call.argument(0).toUtf8()));
                               // A host that waits for input gives up when asked to stop.
                               call.stopIfInterrupted();
                           });
    engine.registerRoutine("procedure SystemOut(const s: string);",
                           lineWriter(callbacks.systemOut, callbacks.outputIsKept));
}

} // namespace script
