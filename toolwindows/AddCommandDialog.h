#pragma once

#include "toolwindows/CommandDialog.h"

class FormModel;

// The add-command dialog. It keeps the priority and type entered last; the
// caption starts as "NewCommand" at every opening.
class AddCommandDialog : public CommandDialog {
    Q_OBJECT

public:
    AddCommandDialog(const FormModel &designer, Dialogs &dialogs, QWidget *parent = nullptr);

    // Resets the caption and shows the dialog modally.
    int ask();

protected:
    // Refuses a caption that a slot already has; while a slot is free that
    // includes the empty caption.
    bool acceptable(const FormCommand &command) override;

private:
    const FormModel &m_designer;
};
