#include "scripting/engine/ConsoleRoutines.h"

#include <memory>
#include <utility>

namespace script {

namespace {

// Write's text, waiting for the end of its line.
class PendingLine {
public:
    explicit PendingLine(std::function<void(const std::string &)> writeln) : m_writeln(std::move(writeln)) {}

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
        m_writeln(line + text);
    }
    void flush()
    {
        if (!m_text.empty())
            endLine(std::string());
    }

private:
    static constexpr size_t MaxBytes = size_t(1) << 20;
    std::function<void(const std::string &)> m_writeln;
    std::string m_text;
};

} // namespace

void registerConsoleRoutines(ScriptEngine &engine, const ConsoleCallbacks &callbacks)
{
    auto pending = std::make_shared<PendingLine>(callbacks.writeln);
    engine.registerRoutine("procedure Write(s: string);",
                           [pending](HostCall &call) { pending->write(call.argument(0).toUtf8()); });
    engine.registerRoutine("procedure Writeln(s: string);",
                           [pending](HostCall &call) { pending->endLine(call.argument(0).toUtf8()); });
    engine.registerRunEnd([pending] { pending->flush(); });
    engine.registerRoutine("function Readln(question: string):string;",
                           [readln = callbacks.readln](HostCall &call) {
                               call.result().setUtf8(readln(call.argument(0).toUtf8()));
                           });
    engine.registerRoutine(
        "procedure SystemOut(const s: string);",
        [systemOut = callbacks.systemOut](HostCall &call) { systemOut(call.argument(0).toUtf8()); });
}

} // namespace script
