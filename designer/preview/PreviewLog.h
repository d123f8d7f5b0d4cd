#pragma once

#include <QLoggingCategory>

// Preview paintings: the rows drawn, the form's height, the time taken. Off by default;
// QT_LOGGING_RULES="lumora.preview.info=true" shows them.
Q_DECLARE_LOGGING_CATEGORY(previewLog)
