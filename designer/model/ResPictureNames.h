#pragma once

#include <QString>

class CaseInsensitiveNames;

// Pictures are named in form files relative to the project's res folder,
// which lies at the root of the application's JAR. Form files come from
// outside, and a picture name must never reach a file outside res.
namespace ResPictureNames {

inline const QString ResFolderName = QStringLiteral("res");

// The project's res folder, its name in any letter case; empty when there is none.
QString resFolder(CaseInsensitiveNames &names, const QString &projectFolder);

// The picture name as a cleaned '/'-separated path inside res, or empty when
// it must not be opened: an absolute path, a drive, a path leading out of res.
QString pathInsideRes(const QString &image);

// The picture name as the file it names in `resFolder` is spelled: JAR entries
// are found by their exact name, and a form made on Windows may say
// "LOGO.PNG" for res/logo.png. The name unchanged when it names no file there
// or must not be opened; the blanks around it are kept.
QString spelledAsInRes(CaseInsensitiveNames &names, const QString &resFolder, const QString &image);

} // namespace ResPictureNames
