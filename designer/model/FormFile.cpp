#include "designer/model/FormFile.h"

#include "designer/model/FormModel.h"
#include "designer/model/TextFile.h"

namespace FormFile {

bool canHold(QStringView value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('#') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    }
    return true;
}

bool load(FormModel &model, const QString &path, QString &error)
{
    QStringList lines;
    if (!TextFile::readLines(path, lines, error))
        return false;
    model.ClearForm();
    for (const QString &line : lines)
        model.ReadFormLine(line);
    return true;
}

bool save(const FormModel &model, const QString &path, QString &error)
{
    QStringList lines;
    model.WriteForm(lines);
    return TextFile::writeLines(path, lines, error);
}

} // namespace FormFile

QString KeyValue(QStringView line, QStringView key)
{
    // A key counts only where a field starts, right after a "#": a value that
    // merely contains the key's text (a label "Text:Hi") is never taken for it.
    qsizetype found = line.indexOf(key, 1);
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

int NumToken(const QString &aString, QStringView SepChar)
{
    if (aString.isEmpty())
        return 0;
    return static_cast<int>(aString.count(SepChar)) + 1;
}

QString GetToken(const QString &aString, QStringView SepChar, int TokenNum)
{
    if (aString.isEmpty() || TokenNum < 1)
        return QString();
    qsizetype start = 0;
    for (int token = 1; token < TokenNum; ++token) {
        const qsizetype separator = aString.indexOf(SepChar, start);
        if (separator < 0)
            return QString();
        start = separator + SepChar.size();
    }
    const qsizetype end = aString.indexOf(SepChar, start);
    return end < 0 ? aString.mid(start) : aString.mid(start, end - start);
}

int NumToken(const QString &aString, QChar SepChar)
{
    return NumToken(aString, QStringView(&SepChar, 1));
}

QString GetToken(const QString &aString, QChar SepChar, int TokenNum)
{
    return GetToken(aString, QStringView(&SepChar, 1), TokenNum);
}
