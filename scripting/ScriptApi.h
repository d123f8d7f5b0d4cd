#pragma once

#include "scripting/ScriptForm.h"
#include "scripting/engine/ConsoleRoutines.h"
#include "scripting/engine/ScriptEngine.h"

// TMIDPComponent, the record a script sees an item as, letter for letter as
// scripts have always known it. Every field of the item types has its member
// here, under the name the registry gives it.
inline constexpr char ItemRecordDeclaration[] =
    "record wert, Name, "
    "Typ,LabelM,Text,Constraints,MaxSize,Mode,TimeZone,Layout,AlternText,Image,Interactive,"
    "maxValue,initValue,imageList,ItemList,ChoiceType:String;yoben,yunten:integer; selected:boolean; "
    "ItemStateChangedListener:boolean; end;";

// What scripts may use besides the language: the two record types and the
// fourteen routines that read the form and write the generated source. Call
// it from the engine's compile handler; `form` must outlive the run.
void registerScriptApi(script::ScriptEngine &engine, const ScriptForm &form,
                       const script::ConsoleCallbacks &console);

// The two text routines of the script API.
script::Text removeIlligalChar(const script::Text &s);
script::Text StringReplace(const script::Text &mainstring, const script::Text &findstring,
                           const script::Text &replacewith);
