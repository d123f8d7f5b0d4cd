#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>
#include <vector>

class Dialogs;
class FormModel;
class QWidget;
class PropertiesWindow;
class ProjectExplorer;
struct ProjectState;

// Gets form files into the designer and the designer's form back into its file:
// LoadForm, Save, and the opening sequence run when the explorer selects a form.
// It keeps the current form file naming the file of the form the designer shows.
class FormOpener {
public:
    struct Hooks {
        // Shows the opened file's name in the header strip.
        std::function<void(const QString &fileName)> showFormName;
        // The press at the top of the preview that selects the opened form.
        std::function<void()> pressOnForm;
        // A file's form or an empty one replaced the designer's form.
        std::function<void()> formLoaded;
        // The designer's form was written to its file.
        std::function<void()> formSaved;
        // Whether the designer's form differs from its file as last opened or
        // saved; without it every form counts as changed.
        std::function<bool()> formModified;
    };

    FormOpener(FormModel &model, PropertiesWindow &properties, ProjectExplorer &explorer, ProjectState &state,
               Dialogs &dialogs, QWidget *parent, Hooks hooks);
    ~FormOpener();
    FormOpener(const FormOpener &) = delete;
    FormOpener &operator=(const FormOpener &) = delete;

    // Replaces the designer's form with the file's; a file that cannot be read
    // leaves the designer as it was, says so and gives false.
    bool loadForm(const QString &path);
    // Replaces the designer's form with an empty one (no project is open).
    void emptyForm();
    // Writes the open form to the current form file, replacing the file atomically; true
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

    FormModel &m_model;
    PropertiesWindow &m_properties;
    ProjectExplorer &m_explorer;
    ProjectState &m_state;
    Dialogs &m_dialogs;
    QWidget *m_parent;
    Hooks m_hooks;
    std::vector<QMetaObject::Connection> m_explorerConnections;
};
