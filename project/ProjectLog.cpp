/*
 * Defines the logging category, which by default passes warnings and anything more severe.
 */
#include "project/ProjectLog.h"

Q_LOGGING_CATEGORY(projectLog, "lumora.project", QtWarningMsg)
