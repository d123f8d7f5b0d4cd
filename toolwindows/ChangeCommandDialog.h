#pragma once

#include "toolwindows/CommandDialog.h"

// The change-command dialog: the fields of the command being changed, any
// caption but an empty one accepted.
class ChangeCommandDialog : public CommandDialog {
    Q_OBJECT

public:
    explicit ChangeCommandDialog(Dialogs &dialogs, QWidget *parent = nullptr);

    // Fills the fields from the command and shows the dialog modally.
    int ask(const FormCommand &command);
};
