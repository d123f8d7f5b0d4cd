// Any text fed to the compiler ends in success or in messages, never in a
// crash, a hang or runaway memory.

#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/ScriptEngine.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    script::ScriptEngine engine;
    engine.setCompileHandler([](script::ScriptEngine &e) {
        script::registerConsoleRoutines(e, {[](const std::string &) {},
                                            [](const std::string &) { return std::string(); },
                                            [](const std::string &) {}});
        e.registerType("TCommand", "record caption,priority,ctype:String; end;");
    });
    engine.compile(std::string(reinterpret_cast<const char *>(data), size));
    for (const auto &message : engine.messages())
        (void)message.toString();
    return 0;
}
