/*
 * Installs a Qt message handler that drops everything below fatal; Qt itself still aborts after a
 * fatal message.
 */
#include "cli/modules/QuietQt.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

void printFatalOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "lumora-cli: %s\n", qPrintable(message));
}

} // namespace

void keepQtQuiet()
{
    qInstallMessageHandler(printFatalOnly);
}
