// Compiles and runs any text. An interrupt check ends scripts that loop on,
// as the script window's stop would.

#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/ScriptEngine.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    script::ScriptEngine engine;
    engine.setCompileHandler([](script::ScriptEngine &e) {
        script::registerConsoleRoutines(e, {[](const std::string &) {},
                                            [](const std::string &) { return std::string("42"); },
                                            [](const std::string &) {}});
        e.registerType("TCommand", "record caption,priority,ctype:String; end;");
        e.registerRoutine("function GetCommand(i:integer):TCommand;", [](script::HostCall &call) {
            if (call.argument(0).toInteger() < 0)
                throw std::out_of_range("negative index");
            call.result().field("caption").setUtf8("Exit");
        });
    });
    if (!engine.compile(std::string(reinterpret_cast<const char *>(data), size)))
        return 0;
    int polls = 0;
    engine.setInterruptCheck([&polls] { return ++polls > 30; });
    // Well inside libFuzzer's limit on the process's memory.
    engine.setMemoryBudget(size_t(256) << 20);
    engine.run();
    return 0;
}
