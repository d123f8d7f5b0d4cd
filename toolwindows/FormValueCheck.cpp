#include "toolwindows/FormValueCheck.h"

#include "designer/model/FormFile.h"
#include "widgets/Dialogs.h"

namespace FormValueCheck {

bool accepts(Dialogs &dialogs, QWidget *parent, const QString &value)
{
    if (FormFile::canHold(value))
        return true;
    dialogs.information(
        parent, QStringLiteral("Invalid value"),
        QStringLiteral("A value may not contain \"#\" or a line break: the form file could not hold it."));
    return false;
}

} // namespace FormValueCheck
