#pragma once

#include <QString>

class Dialogs;
class QWidget;

namespace FormValueCheck {

// True when the form file can hold the value and it is no longer than a value
// may be; otherwise tells the user that the value is refused and gives false.
bool accepts(Dialogs &dialogs, QWidget *parent, const QString &value);
// True when no value of the pasted form line is longer than a value may be;
// otherwise tells the user that the paste is refused and gives false.
bool acceptsLine(Dialogs &dialogs, QWidget *parent, const QString &line);

} // namespace FormValueCheck
