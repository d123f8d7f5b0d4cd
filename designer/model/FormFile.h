#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

class FormModel;

// The line grammar of form files, which is also the clipboard text of a copied
// item: a prefix followed by fields "Key:value#".
namespace FormFile {

inline const QString HeaderLine = QStringLiteral("# Quorvex File - do not change.");
inline const QString ObjectPrefix = QStringLiteral("RIZEZirorezObject");

// False for a value that would break its line: a "#" ends a field and a line
// break ends the line.
bool canHold(QStringView value);

// Reads the file into the model, which is emptied first. On failure the model is
// left untouched and `error` says why.
bool load(FormModel &model, const QString &path, QString &error);
// Writes the model's lines to the file, replacing it atomically.
bool save(const FormModel &model, const QString &path, QString &error);

} // namespace FormFile

// The value of the field `key` (for example "Label:") of an object line: the text
// after the first occurrence of the key at the start of a field, up to the next
// "#". Empty when the line has no such field.
QString KeyValue(QStringView line, QStringView key);

// The number of tokens of `aString` separated by `SepChar`; 0 for an empty text.
int NumToken(const QString &aString, QChar SepChar);
// Token number `TokenNum` (counted from 1), empty when there is no such token.
QString GetToken(const QString &aString, QChar SepChar, int TokenNum);
// The same for a separator character outside the 16-bit range, given as its
// code units: scripts may pass any character.
int NumToken(const QString &aString, QStringView SepChar);
QString GetToken(const QString &aString, QStringView SepChar, int TokenNum);
