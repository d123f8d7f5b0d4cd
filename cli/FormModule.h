#pragma once

#include <string>

class ScriptForm;

// The entry of the form module, which reads form files with the program's
// form model: `run --form` loads it, so that a script run without a form
// starts without Qt. Gives the form at `utf8Path` as scripts read it, for the
// caller to delete, or null with the reason in `error`.
using FormReaderEntry = ScriptForm *(*)(const std::string &utf8Path, std::string &error);
constexpr const char *FormReaderEntryName = "lumoraReadForm";
