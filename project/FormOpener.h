#pragma once

#include "project/FileFingerprint.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class Dialogs;
class FormDocument;
class QWidget;
class PropertiesWindow;
class ProjectExplorer;

// Gets form files into the document and the document's form back into its file:
// loadForm, save, and the opening sequence run when the explorer selects a form.
// The document's file path follows the explorer's renames and deletions, and
// the explorer's selection follows the open form. A change another program
// makes to the open form's file is noticed and put to the user.
class FormOpener {
    Q_DECLARE_TR_FUNCTIONS(FormOpener)

public:
    // The press at the top of the preview that selects the opened form.
    using PressOnForm = std::function<void()>;

    FormOpener(FormDocument &document, PropertiesWindow &properties, ProjectExplorer &explorer,
               Dialogs &dialogs, QWidget *parent, PressOnForm pressOnForm);
    ~FormOpener();
    FormOpener(const FormOpener &) = delete;
    FormOpener &operator=(const FormOpener &) = delete;

    // Replaces the designer's form with the file's; a file that cannot be read
    // leaves the designer as it was, says so and gives false.
    bool loadForm(const QString &path);
    // Closes the open form without writing it: the designer and the sheet are
    // emptied and no form node stays selected.
    void closeForm();
    // Writes the open form to its file, replacing the file atomically; true
    // when written or when no form is open. A failure is reported. A file
    // another program changed or deleted since is first put to the user.
    bool save();
    // Saves the open form only when it holds changes its file lacks, so an
    // unchanged file is left as it is; true when nothing needed writing or it
    // was written. Whatever leaves the open form (another form, another
    // project, closing the project, quitting) comes here first and stops on
    // false: unsaved edits are never dropped.
    bool saveChanges();
    // Saves the open form's changes, then opens the form file of that name in
    // the forms folder. Whatever happens, the explorer then shows the form that is open.
    bool openForm(const QString &fileName);
    // Compares the open form's file with what the program last read or wrote:
    // changed by another program, it is reloaded (when the form has no edits of
    // its own) or the user chooses between reloading and keeping the shown form;
    // deleted, the user chooses between saving it again and closing it.
    void checkFileOnDisk();

private:
    void formFileRenamed(const QString &oldPath, const QString &newPath);
    void formFileDeleted(const QString &path);
    bool reload();
    bool writeFile();
    void rememberFileOnDisk();
    void watchOpenFile();
    void showOpenFormInExplorer();

    FormDocument &m_document;
    PropertiesWindow &m_properties;
    ProjectExplorer &m_explorer;
    Dialogs &m_dialogs;
    QWidget *m_parent;
    PressOnForm m_pressOnForm;
    std::vector<QMetaObject::Connection> m_explorerConnections;
    FileFingerprint m_onDisk; // the open form's file as last read, written or accepted
    QFileSystemWatcher m_fileWatcher;
    QTimer m_checkSoon; // gathers the bursts of notices one write of a file gives
    bool m_checking = false;
};
