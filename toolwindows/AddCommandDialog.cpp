/*
 * Adds to the shared command dialog a check for captions already in use and a fresh caption at
 * each opening. The base calls the check when the user saves, and the base's own checks follow it.
 */
#include "toolwindows/AddCommandDialog.h"

#include "designer/model/FormModel.h"
#include "widgets/Dialogs.h"

#include <QLineEdit>

AddCommandDialog::AddCommandDialog(const FormModel &designer, Dialogs &dialogs, QWidget *parent)
    : CommandDialog(QStringLiteral("FoAddCommand"), tr("Add a command"), dialogs, parent),
      m_designer(designer)
{
    setFixedSize(sizeHint());
}

int AddCommandDialog::ask()
{
    captionField()->setText(QStringLiteral("NewCommand"));
    return askWithCaptionFocused();
}

bool AddCommandDialog::acceptable(const FormCommand &command)
{
    // A result below NoCommandIndex means that a slot holds this caption.
    if (m_designer.indexOfCommand(command.caption) < FormModel::NoCommandIndex) {
        m_dialogs.information(this, tr("Information"), tr("A command with this caption already exists."));
        return false;
    }
    return CommandDialog::acceptable(command);
}
