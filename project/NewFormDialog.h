#pragma once

#include <QDialog>

class Dialogs;
class QLineEdit;
class QPushButton;
class TForm4;

// The "New Form" dialog: names a new form, writes its file into the forms
// folder and adds it to the explorer without opening it.
class TForm8 : public QDialog {
    Q_OBJECT

public:
    TForm8(TForm4 &explorer, Dialogs &dialogs, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QPushButton *createButton() const { return m_create; }

    // Shows the dialog modally, centred over its parent.
    void execCentred();

private:
    void JvXPButton1Click();

    TForm4 &m_explorer;
    Dialogs &m_dialogs;
    QLineEdit *m_name;
    QPushButton *m_create;
};
