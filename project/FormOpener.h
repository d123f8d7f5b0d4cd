#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>
#include <vector>

class Dialogs;
class FormDocument;
class QWidget;
class PropertiesWindow;
class ProjectExplorer;

// Gets form files into the document and the document's form back into its file:
// loadForm, save, and the opening sequence run when the explorer selects a form.
// The document's file path follows the explorer's renames and deletions.
class FormOpener {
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
    // Replaces the designer's form with an empty one (no project is open).
    void emptyForm();
    // Writes the open form to its file, replacing the file atomically; true
    // when written or when no form is open. A failure is reported.
    bool save();
    // Saves the open form only when it holds changes its file lacks, so an
    // unchanged file is left as it is; true when nothing needed writing or it
    // was written.
    bool saveChanges();
    // Saves the open form's changes, then opens the form file of that name in the forms folder.
    bool openForm(const QString &fileName);

private:
    void formFileRenamed(const QString &oldPath, const QString &newPath);
    void formFileDeleted(const QString &path);

    FormDocument &m_document;
    PropertiesWindow &m_properties;
    ProjectExplorer &m_explorer;
    Dialogs &m_dialogs;
    QWidget *m_parent;
    PressOnForm m_pressOnForm;
    std::vector<QMetaObject::Connection> m_explorerConnections;
};
