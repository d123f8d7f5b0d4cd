#include "scripting/Tokens.h"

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
