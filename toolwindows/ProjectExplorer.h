#pragma once

#include "toolwindows/ToolWindow.h"

#include <QIcon>

class Dialogs;
class QAction;
class QTreeWidget;
class QTreeWidgetItem;

// The project explorer: the tree of the project's forms and pictures. Selecting
// a form node asks for that form to be opened; renaming a node renames its
// file; the context menu deletes form files and imports pictures.
class ProjectExplorer : public ToolWindow {
    Q_OBJECT

public:
    explicit ProjectExplorer(Dialogs &dialogs, QWidget *parent = nullptr);
    ~ProjectExplorer() override;

    QTreeWidget *tree() const { return m_tree; }
    QAction *deleteFormAction() const { return m_deleteForm; }
    QAction *addImageAction() const { return m_addImage; }

    // Pictures are imported only into an open project's folder.
    void setProjectOpen(bool open);

    // The folders the nodes' files lie in, each with a trailing separator.
    void setFolders(const QString &formsFolder, const QString &imagesFolder);
    const QString &formsFolder() const { return m_formsFolder; }
    const QString &imagesFolder() const { return m_imagesFolder; }

    // Empties the tree and adds the root with its "Forms" and "Images" nodes.
    // The root shows the project's name, or "Project" while none is open.
    void createBaseTree(const QString &projectName = QString());
    // Appends a node under "Forms" or "Images"; no check for an existing one.
    void addForm(const QString &fileName);
    void addPicture(const QString &fileName);
    // Removes every node of that name, opening nothing in its place.
    void removeForm(const QString &fileName);
    void removePicture(const QString &fileName);
    // Selects the first form node, which opens that form; nothing without forms.
    void selectFirst();
    // Selects the form node of that name, which opens that form; false when
    // there is none.
    bool selectForm(const QString &fileName);
    // Makes the form node of that name the selected one without opening it, so
    // that the tree shows the open form (none for an empty name). A selected
    // node that is no form node stays selected.
    void showOpenForm(const QString &fileName);

    // The texts of the form and image nodes in tree order.
    QStringList formNames() const;
    QStringList imageNames() const;

signals:
    // A form node became the selected node.
    void formSelected(const QString &fileName);
    // A form file got a new name in the tree.
    void formFileRenamed(const QString &oldPath, const QString &newPath);
    // A form file was deleted through the context menu.
    void formFileDeleted(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class ExplorerItemDelegate;

    bool isFormNode(const QTreeWidgetItem *node) const;
    bool isImageNode(const QTreeWidgetItem *node) const;
    QTreeWidgetItem *formNode(const QString &fileName) const;
    void selectionChanged();
    void updateMenuEntries(const QTreeWidgetItem *selected);
    // The text a node shows after the user typed `typed` into it.
    QString finishRename(const QTreeWidgetItem *node, const QString &typed);
    QString renameForm(const QString &oldName, QString newName);
    QString renamePicture(const QString &oldName, QString newName);
    bool renameFile(const QString &folder, const QString &oldName, const QString &newName);
    void deleteForm();
    void addImage();
    void removeNodes(QTreeWidgetItem *parent, const QString &text);

    Dialogs &m_dialogs;
    QTreeWidget *m_tree;
    QTreeWidgetItem *m_formsNode = nullptr;
    QTreeWidgetItem *m_imagesNode = nullptr;
    QAction *m_deleteForm;
    QAction *m_addImage;
    // Shared by every form or image node: one icon each, however many nodes.
    QIcon m_formIcon;
    QIcon m_imageIcon;
    QString m_formsFolder;
    QString m_imagesFolder;
    bool m_quietSelection = false; // set while nodes are removed by the program
    bool m_projectOpen = false;
};
