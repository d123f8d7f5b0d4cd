#pragma once

#include <QString>

class Dialogs;
class QWidget;

namespace FormValueCheck {

// True when the form file can hold the value; otherwise tells the user that
// the value is refused and gives false.
bool accepts(Dialogs &dialogs, QWidget *parent, const QString &value);

} // namespace FormValueCheck
