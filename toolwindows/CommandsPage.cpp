#include "toolwindows/CommandsPage.h"

#include "designer/model/FormModel.h"
#include "toolwindows/AddCommandDialog.h"
#include "toolwindows/ChangeCommandDialog.h"
#include "toolwindows/SortedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

CommandsPage::CommandsPage(FormModel &designer, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_designer(designer), m_list(new QListWidget),
      m_addDialog(new AddCommandDialog(designer, dialogs, this)),
      m_changeDialog(new ChangeCommandDialog(dialogs, this))
{
    setObjectName(QStringLiteral("commandsPage"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(addButton("btnAddCommand", QStringLiteral("Add command"), "command-add"));
    buttons->addWidget(addButton("btnChangeCommand", QStringLiteral("Change command"), "command-change"));
    buttons->addWidget(addButton("btnDeleteCommand", QStringLiteral("Delete command"), "command-delete"));
    buttons->addStretch(1);
    connect(m_buttons.at(0), &QToolButton::clicked, this, &CommandsPage::addCommand);
    connect(m_buttons.at(1), &QToolButton::clicked, this, &CommandsPage::changeCommand);
    connect(m_buttons.at(2), &QToolButton::clicked, this, &CommandsPage::deleteCommand);

    m_list->setObjectName(QStringLiteral("commandsList"));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CommandsPage::changeCommand);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    auto *heading = new QLabel(QStringLiteral("Existing Commands"));
    heading->setObjectName(QStringLiteral("commandsHeading"));
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
}

QToolButton *CommandsPage::addButton(const char *objectName, const QString &hint, const char *icon)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(hint);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    m_buttons.append(button);
    return button;
}

void CommandsPage::updateCommands()
{
    QStringList captions = m_designer.commandCaptions();
    SortedTexts::sort(captions);
    m_list->clear();
    m_list->addItems(captions);
}

void CommandsPage::clearCommands()
{
    m_list->clear();
}

void CommandsPage::setButtonsEnabled(bool enabled)
{
    for (QToolButton *button : std::as_const(m_buttons))
        button->setEnabled(enabled);
}

QString CommandsPage::chosenCaption() const
{
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.constFirst()->text();
}

void CommandsPage::addCommand()
{
    if (m_addDialog->ask() != QDialog::Accepted)
        return;
    const FormCommand command = m_addDialog->command();
    m_designer.addCommand(command.caption, command.priority, command.ctype);
    updateCommands();
    emit formChanged();
}

void CommandsPage::changeCommand()
{
    const QString oldCaption = chosenCaption();
    if (oldCaption.isEmpty())
        return;
    if (m_changeDialog->ask(m_designer.findCommand(oldCaption)) == QDialog::Accepted) {
        const FormCommand changed = m_changeDialog->command();
        const int freeSlot = m_designer.indexOfCommand(QString());
        if (freeSlot == FormModel::NoCommandIndex) {
            // No room to store the new version after the others: it takes the
            // old one's slot, so that no command is lost.
            m_designer.replaceCommand(m_designer.indexOfCommand(oldCaption), changed.caption,
                                      changed.priority, changed.ctype);
        } else {
            // The new version goes after all others; the old one is the first
            // slot with its caption.
            m_designer.addCommand(changed.caption, changed.priority, changed.ctype);
            m_designer.deleteCommand(oldCaption);
        }
    }
    updateCommands();
    emit formChanged();
}

void CommandsPage::deleteCommand()
{
    const QString caption = chosenCaption();
    if (caption.isEmpty())
        return;
    m_designer.deleteCommand(caption);
    updateCommands();
    emit formChanged();
}
