#include "widgets/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

void QtDialogs::information(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox::information(parent, caption, text);
}

void QtDialogs::error(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox::critical(parent, caption, text);
}

bool QtDialogs::question(QWidget *parent, const QString &caption, const QString &text,
                         DefaultAnswer defaultAnswer)
{
    // The program's questions carry the information icon, as its messages do.
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::textInput(QWidget *parent, const QString &title, const QString &prompt, QString &text)
{
    bool accepted = false;
    const QString entered = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, text, &accepted);
    if (accepted)
        text = entered;
    return accepted;
}

QString QtDialogs::openFile(QWidget *parent, const QString &caption, const QString &folder,
                            const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtDialogs::chooseFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}
