/*
 * Gives a script its view of a form: registers two record types and the routines that read items,
 * commands and form texts, split and clean strings, and write through the console callbacks. The
 * form routines capture the form by reference and ask it again at each call, so a script sees its
 * current state and nothing is cached here. Arguments are unpacked from the HostCall by small
 * helpers, and results go into call.result(), for records field by field through fillItem and
 * fillCommand.
 */
#include "scripting/ScriptApi.h"

#include "scripting/Tokens.h"
#include "scripting/engine/TextSearch.h"

#include <stdexcept>
#include <string>

using script::HostCall;
using script::HostValue;
using script::Text;

namespace {

// fillCommand sets these members by name, so a change here must be made there too.
const char *const kCommandDeclaration = "record caption,priority,ctype:String; end;";

// Passes the length along with the pointer, since a view need not end in a null.
Text scriptText(std::u16string_view text)
{
    return Text(text.data(), text.size());
}

// The names in `texts` and `flags` must be members of ItemRecordDeclaration. A member that the
// item doesn't list is not set here.
void fillItem(const HostValue &record, const ScriptForm::Item &item)
{
    for (const auto &[member, value] : item.texts)
        record.field(member).setText(scriptText(value));
    for (const auto &[member, value] : item.flags)
        record.field(member).setBoolean(value);
    record.field("yoben").setInteger(item.top);
    record.field("yunten").setInteger(item.bottom);
    record.field("selected").setBoolean(item.selected);
}

void fillCommand(const HostValue &record, const ScriptForm::Command &command)
{
    record.field("caption").setText(scriptText(command.caption));
    record.field("priority").setText(scriptText(command.priority));
    record.field("ctype").setText(scriptText(command.ctype));
}

int argumentInteger(const HostCall &call, int index)
{
    return static_cast<int>(call.argument(index).toInteger());
}

// The view doesn't own its characters, so use it only while the call is running.
std::u16string_view argumentText(const HostCall &call, int index)
{
    const Text &text = call.argument(index).toText();
    return std::u16string_view(text.data(), text.size());
}

} // namespace

// Works on single code units and keeps the length: "Item 1" becomes "Item_1", and a character
// outside the 16-bit range becomes two underscores. A leading digit stays.
script::Text removeIlligalChar(const script::Text &s)
{
    Text result = s;
    for (char16_t &c : result) {
        const bool keep = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!keep)
            c = u'_';
    }
    return result;
}

script::Text StringReplace(const script::Text &mainstring, const script::Text &findstring,
                           const script::Text &replacewith)
{
    return script::replaceAll(mainstring, findstring, replacewith);
}

void registerScriptApi(script::ScriptEngine &engine, const ScriptForm &form,
                       const script::ConsoleCallbacks &console)
{
    // The declarations of GetControl and GetCommand name these types, so the types are registered
    // first.
    engine.registerType("TMIDPComponent", ItemRecordDeclaration);
    engine.registerType("TCommand", kCommandDeclaration);

    engine.registerRoutine("function GetControl(i:integer):TMIDPComponent;", [&form](HostCall &call) {
        // An index outside the list throws, which stops the script.
        const int index = argumentInteger(call, 0);
        // Items count from 0, unlike commands: with three items 0 to 2 pass and 3 throws. The
        // check also keeps the precondition of ScriptForm::item.
        if (index < 0 || index >= form.itemCount())
            throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
        fillItem(call.result(), form.item(index));
    });
    engine.registerRoutine("function GetControlsCount:integer;",
                           [&form](HostCall &call) { call.result().setInteger(form.itemCount()); });
    engine.registerRoutine("function GetCommandsCount:Integer;",
                           [&form](HostCall &call) { call.result().setInteger(form.commandCount()); });
    engine.registerRoutine("function GetCommand(i:integer):TCommand;", [&form](HostCall &call) {
        const int slot = argumentInteger(call, 0);
        // Slots count from 1, so 0 and 33 both take the other branch. A free slot within the range
        // is no error.
        if (slot >= 1 && slot <= ScriptForm::CommandSlotCount) {
            fillCommand(call.result(), form.command(slot));
        } else {
            // A bad slot doesn't throw, as a bad index of GetControl does: the script goes on with
            // this text in all three members.
            const std::u16string error = u"<SCRIPTING ERROR>";
            fillCommand(call.result(), ScriptForm::Command{error, error, error});
        }
    });
    engine.registerRoutine("function GetFormTickerText:String;",
                           [&form](HostCall &call) { call.result().setText(scriptText(form.tickerText())); });
    engine.registerRoutine("function GetFormLabel:String;",
                           [&form](HostCall &call) { call.result().setText(scriptText(form.formLabel())); });
    engine.registerRoutine("function GetFormName:String;",
                           [&form](HostCall &call) { call.result().setText(scriptText(form.formName())); });
    engine.registerRoutine("function NumToken(aString: String; SepChar: Char):integer;", [](HostCall &call) {
        const char16_t separator = call.argument(1).toChar();
        call.result().setInteger(NumToken(argumentText(call, 0), std::u16string_view(&separator, 1)));
    });
    engine.registerRoutine(
        "function GetToken(aString: String; SepChar:Char; TokenNum: integer):String;", [](HostCall &call) {
            const char16_t separator = call.argument(1).toChar();
            // The token is a part of the first argument's text, so it is put into the result
            // before the call ends.
            const std::u16string_view token =
                GetToken(argumentText(call, 0), std::u16string_view(&separator, 1), argumentInteger(call, 2));
            call.result().setText(scriptText(token));
        });
    script::registerConsoleRoutines(engine, console);
    engine.registerRoutine("function removeIlligalChar(s: string):String;", [](HostCall &call) {
        call.result().setText(removeIlligalChar(call.argument(0).toText()));
    });
    engine.registerRoutine(
        "function StringReplace(mainstring,findstring,replacewith:String):String;", [](HostCall &call) {
            call.result().setText(StringReplace(call.argument(0).toText(), call.argument(1).toText(),
                                                call.argument(2).toText()));
        });
}
