#pragma once

#include "designer/document/EditHistory.h"
#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"

#include <QObject>

#include <vector>

// The open form: its model, the file it is saved to, its undo history and
// whether it differs from that file. Every edit goes through it, records its
// own undo step and is announced, so the views showing the form follow it by
// its signals instead of being refreshed by whoever changed it.
class FormDocument : public QObject {
    Q_OBJECT

public:
    // The history keeps at most this many edits, and at most about this much
    // memory (one edit of a huge value can outweigh a hundred small ones).
    static constexpr int UndoLimit = 100;
    static constexpr qsizetype UndoByteLimit = qsizetype(64) * 1024 * 1024;

    explicit FormDocument(QObject *parent = nullptr);

    const FormModel &model() const { return m_model; }

    // Asks every view holding typed input the form lacks (an open editor) to
    // store it now. The document asks before it saves, is replaced or changes
    // its selection, so nothing typed is lost or lands in the wrong item.
    void requestPendingInput() { emit pendingInputRequested(); }
    // For painting, which records where each item is drawn and how tall the
    // form is: neither is an edit of the form.
    FormModel &modelForLayout() { return m_model; }

    // The form file; empty while the form has none.
    const QString &filePath() const { return m_filePath; }
    // The file was renamed or deleted (an empty path): the form stays as it is.
    void setFilePath(const QString &path);
    // Replaces the form with the file's and forgets the history. A file that
    // cannot be read, or that is a link leading out of the project folder,
    // changes nothing; `error` says why.
    bool load(const QString &path, QString &error);
    // Replaces the form with the one these lines describe, as opening its
    // file does, and forgets the history; the file path stays.
    void loadLines(const QStringList &lines);
    // An empty form without a file or history (no project is open).
    void clear();
    // Writes the form to its file, replacing it atomically; never through a
    // link that leads out of the project folder.
    bool save(QString &error);
    // Whether the form differs from its file as last opened or saved: an
    // undone edit counts as none.
    bool isModified() const { return !m_history.isClean(); }

    // An item that opening the form gave another name than its line holds
    // (no identifier, or an earlier item's): the file keeps that name until
    // the form is saved.
    struct RenamedItem {
        QString name;
        QString savedName;
    };
    const std::vector<RenamedItem> &renamedAtOpening() const { return m_renamedAtOpening; }

    // Whether the form may be edited and its edits undone: a project is open.
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    // The project folder, whose pictures the form shows.
    void setProjectPath(const QString &path);

    // Selecting is no edit: it leaves the history as it is.
    // The pointer pressed at y: the items drawn there, or the form.
    void selectAt(int x, int y);
    // The item of that name, or the form for a name no item has.
    void selectItem(const QString &name);

    // The edits, each one undo step; one that changes nothing adds none.
    // A new item of that type at the end of the form, selected.
    void insertItem(const QString &type);
    // Removes the selected items; the form becomes the selection.
    void deleteSelected();
    void moveItem(int from, int to);
    // A form file line from the clipboard: an item, the form's properties or a command.
    void paste(const QString &line);
    void setSelectedProperty(const QString &name, const QString &value);
    void setFormName(const QString &name);
    void setFormLabel(const QString &label);
    void setTickerText(const QString &text);
    void addCommand(const FormCommand &command);
    // The commands by their slots, 1 to 32, as the commands page lists them.
    // A change keeps the command's place in the order.
    void replaceCommand(int slot, const FormCommand &changed);
    void removeCommand(int slot);
    void moveCommand(int from, int to);

    bool canUndo() const { return m_editable && m_history.canUndo(); }
    bool canRedo() const { return m_editable && m_history.canRedo(); }
    // The name of the edit undo or redo would take back or make again
    // ("Rename", "Move item"); empty when there is none.
    QString undoText() const;
    QString redoText() const;
    // Each selects what the edit changed: its item, or the form for the
    // form's own properties and commands.
    void undo();
    void redo();
    int undoCount() const { return m_history.count(); }
    qsizetype undoBytes() const { return m_history.bytes(); }

signals:
    // Items were added, removed, moved or changed.
    void itemsChanged();
    // The selection was set (it may be the one it was).
    void selectionChanged();
    // The form's name, label, ticker text or commands changed.
    void formPropertiesChanged();
    void modifiedChanged(bool modified);
    // canUndo() or canRedo() may have changed.
    void undoStateChanged();
    void filePathChanged(const QString &path);
    // Views store the input they hold now, as edits of the document.
    void pendingInputRequested();
    // An undo or redo changed the form's commands: views bring them into sight.
    void commandsShowRequested();

private:
    // Makes the change as one edit, under the name the Edit menu gives it.
    template <typename Change> void record(const QString &text, Change &&change);
    // The whole form was replaced; `objects` says how it was read.
    void replaced(const FormFile::ObjectLines &objects = {});
    // False, with the reason in `error`, for a form file of the open project
    // that is a link leading out of the project folder.
    bool withinProject(const QString &path, QString &error) const;
    enum class Step { Undo, Redo };
    void step(Step direction);
    QString selectedName() const;
    void announceModified(bool wasModified);

    FormModel m_model;
    EditHistory m_history{UndoLimit, UndoByteLimit};
    QString m_filePath;
    bool m_editable = false;
    std::vector<RenamedItem> m_renamedAtOpening;
};
