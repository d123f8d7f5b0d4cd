#pragma once

#include <QLoggingCategory>

// Reading and writing the program's files: which file, how many bytes, why a read or write failed. Off by
// default; QT_LOGGING_RULES="lumora.file.info=true" shows them.
Q_DECLARE_LOGGING_CATEGORY(fileLog)
