#include "toolwindows/ChangeCommandDialog.h"

TForm13::TForm13(Dialogs &dialogs, QWidget *parent)
    : CommandDialog(QStringLiteral("Form13"), QStringLiteral("Change a command"), dialogs, parent)
{
    setSizeGripEnabled(true);
}

int TForm13::ask(const TCommand &command)
{
    setCommand(command);
    return askWithCaptionFocused();
}
