#pragma once

#include "designer/model/FormFile.h"

#include <QString>

#include <memory>

class ScriptForm;

// The form of a form file as scripts read it, owning its model: for running
// generators on forms that are not open. Its pictures are named as the
// project's res folder spells them; `projectFolder` ends with a separator.
// Null, with the reason in `error`, when the file cannot be read. `lines`,
// when given, receives where each object stands in the file.
std::unique_ptr<ScriptForm> readScriptForm(const QString &path, const QString &projectFolder, QString &error,
                                           FormFile::ObjectLines *lines = nullptr);
