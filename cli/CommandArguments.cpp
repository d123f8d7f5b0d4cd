#include "cli/CommandArguments.h"

bool CommandArguments::parse(const QStringList &arguments, const QStringList &valueOptions,
                             CommandArguments &parsed, QString &error)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (valueOptions.contains(argument)) {
            if (i + 1 == arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return false;
            }
            if (parsed.options.contains(argument)) {
                error = QStringLiteral("%1 given twice").arg(argument);
                return false;
            }
            parsed.options.insert(argument, arguments.at(++i));
        } else if (argument.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return false;
        } else if (parsed.file.isEmpty()) {
            parsed.file = argument;
        } else {
            error = QStringLiteral("more than one file given");
            return false;
        }
    }
    return true;
}
