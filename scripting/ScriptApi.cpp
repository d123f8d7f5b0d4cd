#include "scripting/ScriptApi.h"

#include "designer/model/FormModel.h"
#include "designer/model/ItemTypes.h"
#include "scripting/Tokens.h"
#include "scripting/engine/TextSearch.h"

using script::HostCall;
using script::HostValue;
using script::Text;

namespace {

const char *const kCommandDeclaration = "record caption,priority,ctype:String; end;";

void setField(const HostValue &record, const char *name, const QString &value)
{
    record.field(name).setText(toScriptText(value));
}

void fillComponent(const HostValue &record, const FormItem &item)
{
    setField(record, "wert", item.sample);
    setField(record, "Typ", item.type);
    for (const ItemField *field : ItemTypes::fields()) {
        if (field->flag)
            record.field(field->member).setBoolean(item.*field->flag);
        else
            setField(record, field->member, item.*field->text);
    }
    record.field("yoben").setInteger(item.top);
    record.field("yunten").setInteger(item.bottom);
    record.field("selected").setBoolean(item.selected);
}

void fillCommand(const HostValue &record, const FormCommand &command)
{
    setField(record, "caption", command.caption);
    setField(record, "priority", command.priority);
    setField(record, "ctype", command.ctype);
}

int argumentInteger(const HostCall &call, int index)
{
    return static_cast<int>(call.argument(index).toInteger());
}

QString argumentString(const HostCall &call, int index)
{
    return fromScriptText(call.argument(index).toText());
}

QString separatorOf(const HostCall &call, int index)
{
    return fromScriptText(Text(1, call.argument(index).toChar()));
}

} // namespace

script::Text toScriptText(const QString &text)
{
    return Text(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()));
}

QString fromScriptText(const script::Text &text)
{
    // Through UTF-8, so a surrogate a script left without its partner
    // arrives as U+FFFD, never as half a character.
    return QString::fromStdString(script::toUtf8(text));
}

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

void registerScriptApi(script::ScriptEngine &engine, const FormModel &form,
                       const script::ConsoleCallbacks &console)
{
    engine.registerType("TMIDPComponent", ItemRecordDeclaration);
    engine.registerType("TCommand", kCommandDeclaration);

    engine.registerRoutine("function GetControl(i:integer):TMIDPComponent;", [&form](HostCall &call) {
        // An index outside the list throws, which stops the script.
        fillComponent(call.result(), form.copyItem(argumentInteger(call, 0)));
    });
    engine.registerRoutine("function GetControlsCount:integer;",
                           [&form](HostCall &call) { call.result().setInteger(form.itemCount()); });
    engine.registerRoutine("function GetCommandsCount:Integer;", [&form](HostCall &call) {
        // The used slots stand before the first free one.
        call.result().setInteger(form.indexOfCommand(QString()) - 1);
    });
    engine.registerRoutine("function GetCommand(i:integer):TCommand;", [&form](HostCall &call) {
        const int slot = argumentInteger(call, 0);
        if (slot >= 1 && slot <= FormModel::CommandSlotCount) {
            fillCommand(call.result(), form.command(slot));
        } else {
            const QString error = QStringLiteral("<SCRIPTING ERROR>");
            fillCommand(call.result(), FormCommand{error, error, error});
        }
    });
    engine.registerRoutine("function GetFormTickerText:String;", [&form](HostCall &call) {
        call.result().setText(toScriptText(form.tickerText()));
    });
    engine.registerRoutine("function GetFormLabel:String;", [&form](HostCall &call) {
        call.result().setText(toScriptText(form.formLabel()));
    });
    engine.registerRoutine("function GetFormName:String;",
                           [&form](HostCall &call) { call.result().setText(toScriptText(form.formName())); });
    engine.registerRoutine("function NumToken(aString: String; SepChar: Char):integer;", [](HostCall &call) {
        call.result().setInteger(NumToken(argumentString(call, 0), separatorOf(call, 1)));
    });
    engine.registerRoutine(
        "function GetToken(aString: String; SepChar:Char; TokenNum: integer):String;", [](HostCall &call) {
            const QString token =
                GetToken(argumentString(call, 0), separatorOf(call, 1), argumentInteger(call, 2));
            call.result().setText(toScriptText(token));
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
