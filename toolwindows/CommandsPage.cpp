#include "toolwindows/CommandsPage.h"

#include "designer/document/FormDocument.h"
#include "toolwindows/AddCommandDialog.h"
#include "toolwindows/ChangeCommandDialog.h"
#include "toolwindows/SortedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

CommandsPage::CommandsPage(FormDocument &document, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_document(document), m_list(new QListWidget),
      m_addDialog(new AddCommandDialog(document.model(), dialogs, this)),
      m_changeDialog(new ChangeCommandDialog(dialogs, this))
{
    setObjectName(QStringLiteral("commandsPage"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(addButton("btnAddCommand", tr("Add command"), "command-add"));
    buttons->addWidget(addButton("btnChangeCommand", tr("Change command"), "command-change"));
    buttons->addWidget(addButton("btnDeleteCommand", tr("Delete command"), "command-delete"));
    buttons->addStretch(1);
    connect(m_buttons.at(0), &QToolButton::clicked, this, &CommandsPage::addCommand);
    connect(m_buttons.at(1), &QToolButton::clicked, this, &CommandsPage::changeCommand);
    connect(m_buttons.at(2), &QToolButton::clicked, this, &CommandsPage::deleteCommand);

    m_list->setObjectName(QStringLiteral("commandsList"));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CommandsPage::changeCommand);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    auto *heading = new QLabel(tr("Existing Commands"));
    heading->setObjectName(QStringLiteral("commandsHeading"));
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    connect(&m_document, &FormDocument::formPropertiesChanged, this, &CommandsPage::updateCommands);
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
    QStringList captions = m_document.model().commandCaptions();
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
    if (m_addDialog->ask() == QDialog::Accepted)
        m_document.addCommand(m_addDialog->command());
}

void CommandsPage::changeCommand()
{
    const QString caption = chosenCaption();
    if (!caption.isEmpty() &&
        m_changeDialog->ask(m_document.model().findCommand(caption)) == QDialog::Accepted)
        m_document.changeCommand(caption, m_changeDialog->command());
}

void CommandsPage::deleteCommand()
{
    const QString caption = chosenCaption();
    if (!caption.isEmpty())
        m_document.deleteCommand(caption);
}
