#pragma once

#include <QDialog>

class Dialogs;
class ProjectLifecycle;
class QLineEdit;
class QPushButton;

// The "New project" dialog: a project name and the folder of the mobile
// project. It is shown without blocking the main window and keeps what was
// typed between uses.
class NewProjectDialog : public QDialog {
    Q_OBJECT

public:
    NewProjectDialog(ProjectLifecycle &lifecycle, Dialogs &dialogs, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *locationField() const { return m_location; }
    QPushButton *createButton() const { return m_create; }

    // Shows the dialog centred over its parent.
    void showCentred();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateCreateButton();
    void chooseLocation();
    void create();

    ProjectLifecycle &m_lifecycle;
    Dialogs &m_dialogs;
    QLineEdit *m_name;
    QLineEdit *m_location;
    QPushButton *m_create;
};
