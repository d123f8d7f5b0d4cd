#pragma once

#include <QWidget>

class Dialogs;
class FormDocument;
class QTreeWidget;
class QToolButton;
class AddCommandDialog;
class ChangeCommandDialog;

// The commands page of the properties window: the form's commands in their
// order, the order phones put them on the soft keys and in the menu, each with
// its type and priority; buttons to add, change, delete and move a command. A
// double-click or Enter changes the chosen command, Delete deletes it, and
// Alt or Ctrl with Up and Down moves it.
class CommandsPage : public QWidget {
    Q_OBJECT

public:
    enum Column { CaptionColumn, TypeColumn, PriorityColumn };

    CommandsPage(FormDocument &document, Dialogs &dialogs, QWidget *parent = nullptr);

    // Lists the form's commands; none while an item is selected. The chosen
    // row stays chosen.
    void updateCommands();
    void clearCommands();
    void setButtonsEnabled(bool enabled);
    // Chooses the command of that slot (1 to 32) in the list.
    void chooseSlot(int slot);

    QTreeWidget *commandsList() const { return m_list; }
    AddCommandDialog *addDialog() const { return m_addDialog; }
    ChangeCommandDialog *changeDialog() const { return m_changeDialog; }

    void addCommand();
    void changeCommand();
    void deleteCommand();
    void moveUp();
    void moveDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *addButton(const char *objectName, const QString &hint, const char *icon);
    // The slot of the chosen command; 0 when none is chosen.
    int chosenSlot() const;
    void moveChosen(int by);
    void updateButtons();

    FormDocument &m_document;
    QTreeWidget *m_list;
    QList<QToolButton *> m_buttons; // add, change, delete, up, down
    AddCommandDialog *m_addDialog;
    ChangeCommandDialog *m_changeDialog;
    bool m_buttonsEnabled = true;
};
