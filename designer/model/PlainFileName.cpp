#include "designer/model/PlainFileName.h"

namespace {

const QString ForbiddenCharacters = QStringLiteral("/\\:*?\"<>|#");

} // namespace

QString plainFileNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("The name is empty.");
    if (name.count(QLatin1Char('.')) == name.size())
        return QStringLiteral("The name \"%1\" cannot be used: it is not a file name.").arg(name);
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("The name \"%1\" cannot be used: it contains a control character.")
                .arg(name);
        if (ForbiddenCharacters.contains(c))
            return QStringLiteral("The name \"%1\" cannot be used: names may not contain \"%2\".")
                .arg(name, c);
    }
    return QString();
}
