#pragma once

#include <QCoreApplication>
#include <QString>

class Dialogs;
class FormOpener;
class QWidget;

// "Generate all forms...": runs the shipped generators on every form of the
// open project into a folder the user chooses, as `lumora-cli generate`
// does, with a progress bar and Cancel. The open form is saved first, so
// that its file holds what the designer shows.
class GenerateAllForms {
    Q_DECLARE_TR_FUNCTIONS(GenerateAllForms)

public:
    GenerateAllForms(Dialogs &dialogs, FormOpener &forms, QWidget *parent);

    // `scriptsFolder` holds the shipped generators.
    void run(const QString &projectFolder, const QString &scriptsFolder);

private:
    Dialogs &m_dialogs;
    FormOpener &m_forms;
    QWidget *m_parent;
    // The last answers, offered again.
    QString m_folder;
    QString m_vendor;
    QString m_version;
};
