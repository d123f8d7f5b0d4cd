#pragma once

#include <QWidget>

class Dialogs;
class FormDocument;
class QListWidget;
class QToolButton;
class AddCommandDialog;
class ChangeCommandDialog;

// The commands page of the properties window: the form's command captions,
// sorted, with buttons to add, change and delete a command. A double-click on
// a caption changes that command.
class CommandsPage : public QWidget {
    Q_OBJECT

public:
    CommandsPage(FormDocument &document, Dialogs &dialogs, QWidget *parent = nullptr);

    // Lists the captions of the form's commands; none while an item is selected.
    void updateCommands();
    void clearCommands();
    void setButtonsEnabled(bool enabled);

    QListWidget *commandsList() const { return m_list; }
    AddCommandDialog *addDialog() const { return m_addDialog; }
    ChangeCommandDialog *changeDialog() const { return m_changeDialog; }

    void addCommand();
    void changeCommand();
    void deleteCommand();

private:
    QToolButton *addButton(const char *objectName, const QString &hint, const char *icon);
    QString chosenCaption() const;

    FormDocument &m_document;
    QListWidget *m_list;
    QList<QToolButton *> m_buttons;
    AddCommandDialog *m_addDialog;
    ChangeCommandDialog *m_changeDialog;
};
