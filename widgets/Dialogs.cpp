/*
 * Shows the program's dialogs modally with Qt's standard classes and hands back the user's answer.
 * Messages and questions are built as local boxes and run through one helper, which adds the help
 * key before the box opens. Text input and the file and folder choosers go straight to Qt's static
 * functions, without that key.
 */
#include "widgets/Dialogs.h"

#include "widgets/HelpRequest.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// F1 in a message box opens the help page of the window that raised it.
int execMessageBox(QMessageBox &box, QWidget *parent)
{
    // The search starts at the parent and accepts null; when it finds no page, the box opens
    // without the key.
    const QString page = helpPageOf(parent);
    if (!page.isEmpty())
        addHelpKey(&box, page);
    return box.exec();
}

} // namespace

void QtDialogs::information(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    execMessageBox(box, parent);
}

void QtDialogs::error(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    execMessageBox(box, parent);
}

bool QtDialogs::question(QWidget *parent, const QString &caption, const QString &text,
                         DefaultAnswer defaultAnswer)
{
    // The program's questions carry the information icon, as its messages do.
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape also answers No, since No is the box's only rejecting button.
    return execMessageBox(box, parent) == QMessageBox::Yes;
}

bool QtDialogs::textInput(QWidget *parent, const QString &title, const QString &prompt, QString &text)
{
    bool accepted = false;
    // A cancelled getText returns an empty string, so the result goes through a local and the
    // caller's text survives a cancel.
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
