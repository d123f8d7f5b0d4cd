#pragma once

#include <QDialog>

class Dialogs;
class QLineEdit;
class QPushButton;
class ProjectExplorer;

// The "New Form" dialog: names a new form, writes its file into the forms
// folder, adds it to the explorer and opens it.
class NewFormDialog : public QDialog {
    Q_OBJECT

public:
    NewFormDialog(ProjectExplorer &explorer, Dialogs &dialogs, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QPushButton *createButton() const { return m_create; }

    // Shows the dialog modally, centred over its parent.
    void execCentred();

private:
    void create();

    ProjectExplorer &m_explorer;
    Dialogs &m_dialogs;
    QLineEdit *m_name;
    QPushButton *m_create;
};
