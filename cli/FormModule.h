#pragma once

#include <string>

class ScriptForm;

// The entry of the form module, which reads form files with the program's
// form model: `run --form` loads it, so that a script run without a form
// starts without Qt. Gives the form at `utf8Path` as scripts read it, for the
// caller to delete, or null with the reason in `error`. Its pictures are
// those of the project at `utf8Project`; empty: the folder above the form's.
using FormReaderEntry = ScriptForm *(*)(const std::string &utf8Path, const std::string &utf8Project,
                                        std::string &error);
constexpr const char *FormReaderEntryName = "lumoraReadForm";
