/*
 * Checks a name in two layers that each return a message for the user, or an empty text when the
 * name passes: plainFileNameProblem runs fileNameProblem first and then adds its own test for "#".
 */
#include "designer/model/PlainFileName.h"

namespace {

const QString ForbiddenCharacters = QStringLiteral("/\\:*?\"<>|");

QString forbiddenCharacterProblem(const QString &name, QChar c)
{
    // Both values go in with one call, so a "%2" inside the name itself is not taken for the
    // second place.
    return QStringLiteral("The name \"%1\" cannot be used: names may not contain \"%2\".").arg(name, c);
}

} // namespace

QString fileNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("The name is empty.");
    // True when every character is a dot, as in "." or "..". The empty name would match as well, 0
    // being equal to 0, but it was answered above.
    if (name.count(QLatin1Char('.')) == name.size())
        return QStringLiteral("The name \"%1\" cannot be used: it is not a file name.").arg(name);
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("The name \"%1\" cannot be used: it contains a control character.")
                .arg(name);
        if (ForbiddenCharacters.contains(c))
            return forbiddenCharacterProblem(name, c);
    }
    return QString();
}

QString plainFileNameProblem(const QString &name)
{
    if (const QString problem = fileNameProblem(name); !problem.isEmpty())
        return problem;
    if (name.contains(QLatin1Char('#')))
        return forbiddenCharacterProblem(name, QLatin1Char('#'));
    return QString();
}
