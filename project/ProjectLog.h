#pragma once

#include <QLoggingCategory>

// Projects created, opened and closed, and forms opened. Off by default;
// QT_LOGGING_RULES="lumora.project.info=true" shows them.
Q_DECLARE_LOGGING_CATEGORY(projectLog)
