#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
class QWidget;

namespace NewForm {

// The two lines of a new form's file: the header and a form line whose name and
// title are both `formName`.
QStringList lines(const QString &formName);

enum class Result { Written, Kept, Failed };

// Writes the file of a new, empty form named after the file. An existing file is
// replaced only when the user agrees; a failed write is reported.
Result addNewForm(Dialogs &dialogs, QWidget *parent, const QString &path);

} // namespace NewForm
