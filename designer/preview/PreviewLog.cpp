/*
 * Defines the category with warnings as its lowest enabled level.
 */
#include "designer/preview/PreviewLog.h"

Q_LOGGING_CATEGORY(previewLog, "lumora.preview", QtWarningMsg)
