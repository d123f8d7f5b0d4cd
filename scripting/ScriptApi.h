#pragma once

#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/ScriptEngine.h"

#include <QString>

class FormModel;

// TMIDPComponent, the record a script sees an item as, letter for letter as
// scripts have always known it. Every field of the item types has its member
// here, under the name the registry gives it.
inline constexpr char ItemRecordDeclaration[] =
    "record wert, Name, "
    "Typ,LabelM,Text,Constraints,MaxSize,Mode,TimeZone,Layout,AlternText,Image,Interactive,"
    "maxValue,initValue,imageList,ItemList,ChoiceType:String;yoben,yunten:integer; selected:boolean; "
    "ItemStateChangedListener:boolean; end;";

// What scripts may use besides the language: the two record types and the
// fourteen routines that read the open form and write the generated source.
// Call it from the engine's compile handler; every routine answers from the
// form as it is at the moment of the call.
void registerScriptApi(script::ScriptEngine &engine, const FormModel &form,
                       const script::ConsoleCallbacks &console);

// Conversions between the program's text and script text, both UTF-16: one
// Char per QChar. A lone surrogate becomes U+FFFD on the way back.
script::Text toScriptText(const QString &text);
QString fromScriptText(const script::Text &text);

// The two text routines of the script API.
script::Text removeIlligalChar(const script::Text &s);
script::Text StringReplace(const script::Text &mainstring, const script::Text &findstring,
                           const script::Text &replacewith);
