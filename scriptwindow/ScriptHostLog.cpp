/*
 * Defines the log category for script runs, silent below warnings.
 */
#include "scriptwindow/ScriptHostLog.h"

Q_LOGGING_CATEGORY(scriptHostLog, "lumora.scripthost", QtWarningMsg)
