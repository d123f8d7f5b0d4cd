/*
 * Defines the category for logging file access, which lets warnings and worse through by default.
 */
#include "designer/model/FileLog.h"

Q_LOGGING_CATEGORY(fileLog, "lumora.file", QtWarningMsg)
