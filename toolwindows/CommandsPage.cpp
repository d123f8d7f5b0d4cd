/*
 * Shows the form's commands as a list and turns buttons, double clicks and keys into changes to
 * the document. The list is only a view: each handler works out the slot from the selected row and
 * calls the document, and the rows are rebuilt when the document reports changed form properties.
 * Slots count from 1 and rows from 0, with slot 0 meaning that nothing is selected. The two
 * dialogs are created once with the page and used again at every opening.
 */
#include "toolwindows/CommandsPage.h"

#include "designer/document/FormDocument.h"
#include "toolwindows/AddCommandDialog.h"
#include "toolwindows/ChangeCommandDialog.h"
#include "widgets/HelpRequest.h"
#include "widgets/TabOrder.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum class ListKey { None, Change, Delete, MoveUp, MoveDown };

// What a key pressed in the commands list does there.
ListKey listKey(const QKeyEvent &key)
{
    // Keys of the numeric keypad carry KeypadModifier. Left in, it would make the comparisons
    // below fail, and the keypad's Enter would not count as a plain key.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // The comparison is exact: Alt+Up or Ctrl+Up moves a command, while Ctrl+Alt+Up or
    // Shift+Alt+Up is left to the list.
    const bool moving = modifiers == Qt::AltModifier || modifiers == Qt::ControlModifier;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::NoModifier ? ListKey::Change : ListKey::None;
    case Qt::Key_Delete:
        return modifiers == Qt::NoModifier ? ListKey::Delete : ListKey::None;
    case Qt::Key_Up:
        return moving ? ListKey::MoveUp : ListKey::None;
    case Qt::Key_Down:
        return moving ? ListKey::MoveDown : ListKey::None;
    default:
        return ListKey::None;
    }
}

} // namespace

CommandsPage::CommandsPage(FormDocument &document, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_document(document), m_list(new QTreeWidget),
      m_addDialog(new AddCommandDialog(document.model(), dialogs, this)),
      m_changeDialog(new ChangeCommandDialog(dialogs, this))
{
    setObjectName(QStringLiteral("commandsPage"));
    setHelpPage(this, QStringLiteral("designer.html#commands"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(addButton("btnAddCommand", tr("Add command"), "command-add"));
    buttons->addWidget(addButton("btnChangeCommand", tr("Change command"), "command-change"));
    buttons->addWidget(addButton("btnDeleteCommand", tr("Delete command"), "command-delete"));
    buttons->addWidget(addButton("btnMoveCommandUp", tr("Move Up"), "command-up"));
    buttons->addWidget(addButton("btnMoveCommandDown", tr("Move Down"), "command-down"));
    buttons->addStretch(1);
    connect(m_buttons.at(0), &QToolButton::clicked, this, &CommandsPage::addCommand);
    connect(m_buttons.at(1), &QToolButton::clicked, this, &CommandsPage::changeCommand);
    connect(m_buttons.at(2), &QToolButton::clicked, this, &CommandsPage::deleteCommand);
    connect(m_buttons.at(3), &QToolButton::clicked, this, &CommandsPage::moveUp);
    connect(m_buttons.at(4), &QToolButton::clicked, this, &CommandsPage::moveDown);

    m_list->setObjectName(QStringLiteral("commandsList"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Caption"), tr("Type"), tr("Priority")});
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(TypeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(PriorityColumn, QHeaderView::ResizeToContents);
    // The filter sees the keys before the list handles them itself, for example before Ctrl+Up
    // moves the current row.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CommandsPage::changeCommand);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CommandsPage::updateButtons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    auto *heading = new QLabel(tr("Existing Commands"));
    heading->setObjectName(QStringLiteral("commandsHeading"));
    layout->addWidget(heading);
    layout->addWidget(m_list, 1);
    QList<QWidget *> tabOrder(m_buttons.cbegin(), m_buttons.cend());
    tabOrder.append(m_list);
    ::setTabOrder(tabOrder);
    connect(&m_document, &FormDocument::formPropertiesChanged, this, &CommandsPage::updateCommands);
    updateButtons();
}

// Each call appends to m_buttons, so the order of the calls fixes the index by which the
// constructor and updateButtons find a button: 0 is add, 4 is move down. A new button in between
// shifts those after it.
QToolButton *CommandsPage::addButton(const char *objectName, const QString &hint, const char *icon)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    m_buttons.append(button);
    return button;
}

void CommandsPage::updateCommands()
{
    // The slot has to be read before the list is cleared, since clearing also removes the
    // selection.
    const int chosen = chosenSlot();
    const FormModel &form = m_document.model();
    // The used slots run from the first up to the first free one; none are
    // listed while an item is selected.
    const qsizetype count = form.commandCaptions().size();
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    for (int slot = 1; slot <= count; ++slot) {
        const FormCommand &command = form.command(slot);
        auto *row = new QTreeWidgetItem(QStringList{command.caption, command.ctype, command.priority});
        row->setTextAlignment(PriorityColumn, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    // The same slot number is chosen again, cut to the last row. With slot 4 of 4 chosen and one
    // command deleted, count is 3 and slot 3 is chosen; after deleting slot 2 of 4, slot 2 is the
    // command that followed.
    if (chosen > 0 && count > 0)
        chooseSlot(std::min(chosen, static_cast<int>(count)));
    updateButtons();
}

void CommandsPage::clearCommands()
{
    m_list->clear();
    updateButtons();
}

void CommandsPage::setButtonsEnabled(bool enabled)
{
    m_buttonsEnabled = enabled;
    updateButtons();
}

void CommandsPage::updateButtons()
{
    // Change and delete stay enabled with no row selected, as their handlers do nothing for slot
    // 0. The move buttons depend on the place: of 3 rows, slot 1 can only go down and slot 3 only
    // up.
    const int slot = chosenSlot();
    const int count = m_list->topLevelItemCount();
    m_buttons.at(0)->setEnabled(m_buttonsEnabled);
    m_buttons.at(1)->setEnabled(m_buttonsEnabled);
    m_buttons.at(2)->setEnabled(m_buttonsEnabled);
    m_buttons.at(3)->setEnabled(m_buttonsEnabled && slot > 1);
    m_buttons.at(4)->setEnabled(m_buttonsEnabled && slot > 0 && slot < count);
}

void CommandsPage::chooseSlot(int slot)
{
    // A slot outside the list, 0 included, gives no row and leaves the selection as it is.
    if (QTreeWidgetItem *row = m_list->topLevelItem(slot - 1)) {
        m_list->setCurrentItem(row);
        m_list->scrollToItem(row);
    }
}

int CommandsPage::chosenSlot() const
{
    const QList<QTreeWidgetItem *> chosen = m_list->selectedItems();
    return chosen.isEmpty() ? 0 : m_list->indexOfTopLevelItem(chosen.constFirst()) + 1;
}

void CommandsPage::addCommand()
{
    if (m_addDialog->ask() == QDialog::Accepted)
        m_document.addCommand(m_addDialog->command());
}

void CommandsPage::changeCommand()
{
    // The command keeps its place in the order, so that changing its
    // priority or type does not rearrange what the user arranged.
    const int slot = chosenSlot();
    // The dialog opens only when a row is selected. The slot read before it opened is the one
    // replaced.
    if (slot > 0 && m_changeDialog->ask(m_document.model().command(slot)) == QDialog::Accepted)
        m_document.replaceCommand(slot, m_changeDialog->command());
}

void CommandsPage::deleteCommand()
{
    const int slot = chosenSlot();
    if (slot > 0)
        m_document.removeCommand(slot);
}

void CommandsPage::moveUp()
{
    moveChosen(-1);
}

void CommandsPage::moveDown()
{
    moveChosen(1);
}

void CommandsPage::moveChosen(int by)
{
    const int slot = chosenSlot();
    const int target = slot + by;
    // Slot 0 needs its own test: moving down from it gives target 1, which the range check alone
    // would let through.
    if (slot == 0 || target < 1 || target > m_list->topLevelItemCount())
        return;
    m_document.moveCommand(slot, target);
    // A rebuild of the list keeps the slot number, not the command. Choosing the target makes the
    // selection follow the moved command, so that repeated moves carry the same one along.
    chooseSlot(target);
}

bool CommandsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QWidget::eventFilter(watched, event);
    const ListKey key = listKey(*static_cast<QKeyEvent *>(event));
    // With the buttons disabled the keys do nothing special here and go the usual way.
    if (key == ListKey::None || !m_buttonsEnabled)
        return QWidget::eventFilter(watched, event);
    // The list takes these keys before the main window's commands do: Delete
    // here deletes the command, not the item selected in the form.
    event->accept();
    // Accepting the override makes Qt deliver the key as an ordinary press instead of triggering a
    // shortcut. The work waits for that press; doing it here as well would run it twice, deleting
    // two commands for one key.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    switch (key) {
    case ListKey::Change:
        changeCommand();
        break;
    case ListKey::Delete:
        deleteCommand();
        break;
    case ListKey::MoveUp:
        moveUp();
        break;
    case ListKey::MoveDown:
        moveDown();
        break;
    case ListKey::None:
        break;
    }
    // Reporting the press as handled keeps the list from acting on it too.
    return true;
}
