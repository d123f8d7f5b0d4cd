#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class FormModel;
struct ItemTypeDescriptor;
struct FormCommand;
struct FormItem;

// The line grammar of form files, which is also the clipboard text of a copied
// item: a prefix followed by fields "Key:value#".
namespace FormFile {

// The extension of form files.
inline const QString Extension = QStringLiteral(".form");
inline const QString HeaderLine = QStringLiteral("# Quorvex File - do not change.");
inline const QString ObjectPrefix = QStringLiteral("RIZEZirorezObject");

// The values of a form line.
struct FormFields {
    QString name;
    QString label;
    QString tickerText;
};

// Whether `line` is an object line at all; other lines (the header among
// them) are ignored by the reader.
bool isObjectLine(const QString &line);
// What an object line holds: an item type, "Form" or "Command".
QString lineType(const QString &line);
inline const QString FormType = QStringLiteral("Form");
inline const QString CommandType = QStringLiteral("Command");

QString itemLine(const FormItem &item);
QString formLine(const FormFields &form);
QString commandLine(const FormCommand &command);

// The item of an item line of the given type, with the fields a line gives
// back; its name and selection are the model's to set.
FormItem readItem(const ItemTypeDescriptor &type, const QString &line);
FormFields readForm(const QString &line);
FormCommand readCommand(const QString &line);

// False for a value that would break its line: a "#" ends a field and a line
// break ends the line.
bool canHold(QStringView value);

// The most characters a value may hold when it is typed, pasted or entered in
// a dialog. Far beyond any label a phone shows, and small enough that a form
// of ordinary size stays well within the size a form file may have
// (TextFile::MaxFileBytes), which saving enforces for the whole form.
inline constexpr qsizetype MaxValueLength = 1024 * 1024;
bool fitsValueLength(QStringView value);
// Whether every value of an object line fits MaxValueLength.
bool lineFitsValueLength(QStringView line);

// Where the objects the model took from a form file stand: the numbers (from
// 1) of the form's line (0 when there is none), of each item's line and of
// each used command slot's line.
struct ObjectLines {
    int form = 0;
    std::vector<int> items;
    std::vector<int> commands;
    // The items that did not keep the name their line gives (no identifier,
    // or an earlier item's): the item's index and that name.
    struct Renamed {
        int item;
        QString savedName;
    };
    std::vector<Renamed> renamed;
};

// Reads the lines of a form file into the model, which is emptied first,
// noting in `objects`, when given, where each object stands.
void read(FormModel &model, const QStringList &lines, ObjectLines *objects = nullptr);

// Reads the file, a regular file only, into the model, which is emptied first,
// noting in `lines`, when given, where each object stands. On failure the
// model is left untouched and `error` says why.
bool load(FormModel &model, const QString &path, QString &error, ObjectLines *lines = nullptr);
// Writes the model's lines to the file, replacing it atomically.
bool save(const FormModel &model, const QString &path, QString &error);

} // namespace FormFile

// The value of the field `key` (for example "Label:") of an object line: the text
// after the first occurrence of the key at the start of a field, up to the next
// "#". Empty when the line has no such field.
QString keyValue(QStringView line, QStringView key);
