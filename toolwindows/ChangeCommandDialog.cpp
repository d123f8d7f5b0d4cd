/*
 * Loads the given command into the shared fields before each showing, so nothing from the last use
 * remains.
 */
#include "toolwindows/ChangeCommandDialog.h"

ChangeCommandDialog::ChangeCommandDialog(Dialogs &dialogs, QWidget *parent)
    : CommandDialog(QStringLiteral("Form13"), tr("Change a command"), dialogs, parent)
{
    setSizeGripEnabled(true);
}

int ChangeCommandDialog::ask(const FormCommand &command)
{
    setCommand(command);
    return askWithCaptionFocused();
}
