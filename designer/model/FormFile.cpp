/*
 * Turns items, form properties and commands into object lines and back, and moves whole forms
 * between model and disk. Saving asks the model for its lines and writes them; loading reads the
 * complete text first, then hands it line by line to the model, which calls back here to parse
 * each one. Values are written without escaping, so a value that canHold refuses does not survive
 * the trip.
 */
#include "designer/model/FormFile.h"

#include "designer/model/FormModel.h"
#include "designer/model/ItemTypes.h"
#include "designer/model/TextFile.h"

#include <QFileInfo>

namespace FormFile {

namespace {

QString field(const QString &key, const QString &value)
{
    // The closing "#" is required even on the last field, since keyValue gives nothing for a value
    // without one. A value "a#b" would read back as "a".
    return key + value + QLatin1Char('#');
}

} // namespace

bool isObjectLine(const QString &line)
{
    return line.startsWith(ObjectPrefix);
}

QString lineType(const QString &line)
{
    return keyValue(line, u"Type:");
}

QString itemLine(const FormItem &item)
{
    QString line = ObjectPrefix + QLatin1Char('#') + field(QStringLiteral("Type:"), item.type);
    // A type without a descriptor yields a line with the type alone. Otherwise the descriptor
    // decides which fields are written and in what order.
    if (const ItemTypeDescriptor *type = ItemTypes::find(item.type)) {
        for (const ItemField *itemField : type->fields)
            line += field(itemField->key, itemField->value(item));
    }
    return line;
}

QString formLine(const FormFields &form)
{
    return ObjectPrefix + QLatin1Char('#') + field(QStringLiteral("Type:"), FormType) +
           field(QStringLiteral("Name:"), form.name) + field(QStringLiteral("Label:"), form.label) +
           field(QStringLiteral("FormTickerText:"), form.tickerText);
}

QString commandLine(const FormCommand &command)
{
    return ObjectPrefix + QLatin1Char('#') + field(QStringLiteral("Type:"), CommandType) +
           field(QStringLiteral("Caption:"), command.caption) +
           field(QStringLiteral("Priority:"), command.priority) +
           field(QStringLiteral("CType:"), command.ctype);
}

FormItem readItem(const ItemTypeDescriptor &type, const QString &line)
{
    FormItem item;
    item.type = type.name;
    item.sample = type.readSample;
    for (const ItemField *itemField : type.fields) {
        // Fields not read back keep the defaults of a fresh FormItem, whatever the line says.
        if (itemField->readBack)
            itemField->setValue(item, keyValue(line, itemField->key));
    }
    return item;
}

FormFields readForm(const QString &line)
{
    return FormFields{keyValue(line, u"Name:"), keyValue(line, u"Label:"),
                      keyValue(line, u"FormTickerText:")};
}

FormCommand readCommand(const QString &line)
{
    return FormCommand{keyValue(line, u"Caption:"), keyValue(line, u"Priority:"), keyValue(line, u"CType:")};
}

bool canHold(QStringView value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('#') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    }
    return true;
}

bool fitsValueLength(QStringView value)
{
    return value.size() <= MaxValueLength;
}

bool lineFitsValueLength(QStringView line)
{
    // A value starts after its key's colon (keys hold no other) and runs to
    // the next "#".
    for (const QStringView field : line.split(QLatin1Char('#'))) {
        // Without a colon indexOf gives -1, so mid(0) measures the whole piece. Only the first
        // colon separates: "Label:a:b" counts as the three characters "a:b".
        if (!fitsValueLength(field.mid(field.indexOf(QLatin1Char(':')) + 1)))
            return false;
    }
    return true;
}

namespace {

// A named pipe would block the opening for good and a device never ends: forms
// are read from and written to regular files only.
bool isRegularOrMissing(const QString &path, QString &error)
{
    // A missing file passes, because saving may create it; when loading, the reading that follows
    // has to report it.
    if (const QFileInfo file(path); file.exists() && !file.isFile()) {
        error = QStringLiteral("the file is not a regular file");
        return false;
    }
    return true;
}

} // namespace

bool load(FormModel &model, const QString &path, QString &error, ObjectLines *lines)
{
    if (!isRegularOrMissing(path, error))
        return false;
    QStringList text;
    // The text is read completely before the model is cleared, so a failed read leaves the form as
    // it was.
    if (!TextFile::readLines(path, text, error))
        return false;
    read(model, text, lines);
    return true;
}

void read(FormModel &model, const QStringList &lines, ObjectLines *objects)
{
    model.clearForm();
    if (objects)
        *objects = {};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // What a line held is told by what it changed: both values are taken before readLine and
        // compared after it. A command that fills slot 2 moves the first free slot from 2 to 3,
        // while one with an empty caption leaves it in place and is not noted.
        const int items = model.itemCount();
        const int freeSlot = model.indexOfCommand(QString());
        model.readLine(line);
        if (!objects)
            continue;
        const int number = static_cast<int>(i + 1);
        if (model.itemCount() > items) {
            objects->items.push_back(number);
            const QString saved = keyValue(line, u"Name:");
            // The old count is the index of the item just appended, whose name may have been
            // replaced by a numbered one.
            if (model.items().at(items).name != saved)
                objects->renamed.push_back({items, saved});
        } else if (model.indexOfCommand(QString()) > freeSlot) {
            objects->commands.push_back(number);
        } else if (isObjectLine(line) && lineType(line) == FormType) {
            objects->form = number;
        }
    }
}

bool save(const FormModel &model, const QString &path, QString &error)
{
    if (!isRegularOrMissing(path, error))
        return false;
    const QStringList lines = model.lines();
    return TextFile::writeLines(path, lines, error);
}

} // namespace FormFile

QString keyValue(QStringView line, QStringView key)
{
    // A key counts only where a field starts, right after a "#": a value that
    // merely contains the key's text (a label "Text:Hi") is never taken for it.
    qsizetype found = line.indexOf(key, 1);
    // The search starts at 1, so there is a character before each match to look at. In
    // "#Label:Text:Hi#Text:Yo#" the first "Text:" follows a colon and is passed over; the second
    // follows a "#" and gives "Yo".
    while (found > 0 && line.at(found - 1) != QLatin1Char('#'))
        found = line.indexOf(key, found + 1);
    if (found < 0)
        return QString();
    const qsizetype start = found + key.size();
    const qsizetype end = line.indexOf(QLatin1Char('#'), start);
    if (end < 0)
        return QString();
    return line.mid(start, end - start).toString();
}
