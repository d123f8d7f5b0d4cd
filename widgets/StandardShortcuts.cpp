/*
 * Builds a command's shortcut list, starting from the usual key.
 */
#include "widgets/StandardShortcuts.h"

QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key, const QKeySequence &usual)
{
    QList<QKeySequence> keys{usual};
    for (const QKeySequence &platformKey : QKeySequence::keyBindings(key)) {
        // The platform's bindings may include the usual key, which must appear once.
        if (!keys.contains(platformKey))
            keys.append(platformKey);
    }
    return keys;
}
