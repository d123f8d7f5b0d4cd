#pragma once

#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/ScriptEngine.h"

#include <QString>

class FormModel;

// What scripts may use besides the language: the two record types and the
// fourteen routines that read the open form and write the generated source.
// Call it from the engine's compile handler; every routine answers from the
// form as it is at the moment of the call.
void registerScriptApi(script::ScriptEngine &engine, const FormModel &form,
                       const script::ConsoleCallbacks &console);

// Conversions between the program's text and script text, one Char per character.
script::Text toScriptText(const QString &text);
QString fromScriptText(const script::Text &text);

// The two text routines of the script API.
script::Text removeIlligalChar(const script::Text &s);
script::Text StringReplace(const script::Text &mainstring, const script::Text &findstring,
                           const script::Text &replacewith);
