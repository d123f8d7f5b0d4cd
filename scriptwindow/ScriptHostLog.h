#pragma once

#include <QLoggingCategory>

// Generator runs in the scripting window: which script on which form, how the run ended, stops asked for. Off
// by default; QT_LOGGING_RULES="lumora.scripthost.info=true" shows them.
Q_DECLARE_LOGGING_CATEGORY(scriptHostLog)
