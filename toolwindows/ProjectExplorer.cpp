/*
 * Shows a project's forms and pictures as a tree and renames, deletes and imports their files. The
 * tree is the list of names: formNames and imageNames read the node texts, and the file paths are
 * made from a folder and such a text. A selection by the user goes through selectionChanged, which
 * updates the menu and emits formSelected; code that moves the selection for its own ends sets
 * m_quietSelection around the change. A typed name travels from the item delegate to finishRename,
 * which renames the file before the node changes. createBaseTree has to run before nodes are
 * added, since it makes the two parents they hang on.
 */
#include "toolwindows/ProjectExplorer.h"

#include "designer/model/FolderContainment.h"
#include "designer/model/FormFile.h"
#include "designer/model/PlainFileName.h"
#include "designer/model/SafeFileWrite.h"
#include "designer/model/TextFile.h"
#include "widgets/Dialogs.h"
#include "widgets/HelpRequest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

// The extension of a name from its last dot, or an empty text.
QString extensionOf(const QString &name)
{
    // Includes the dot: "a.b.png" gives ".png".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QIcon treeIcon(const char *name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

QTreeWidgetItem *newNode(QTreeWidgetItem *parent, const QString &text, const QIcon &icon, bool editable)
{
    auto *node = new QTreeWidgetItem(parent, {text});
    node->setIcon(0, icon);
    if (editable)
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    return node;
}

} // namespace

// Hands the text typed into a node to the explorer, which decides what the node
// then shows (and renames the file), before the tree shows anything.
class ExplorerItemDelegate : public QStyledItemDelegate {
public:
    // The explorer is also the parent that deletes the delegate, as a view does not own the
    // delegate it is given.
    explicit ExplorerItemDelegate(ProjectExplorer *explorer)
        : QStyledItemDelegate(explorer), m_explorer(explorer)
    {
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const auto *line = qobject_cast<QLineEdit *>(editor);
        const QTreeWidgetItem *node = m_explorer->tree()->itemFromIndex(index);
        if (!line || !node)
            return;
        // Gives the name the node should show: the new one, perhaps with an extension added, or
        // the old one when the rename was refused. In the latter case the model is left alone.
        const QString shown = m_explorer->finishRename(node, line->text());
        if (shown != node->text(0))
            model->setData(index, shown, Qt::EditRole);
    }

private:
    ProjectExplorer *m_explorer;
};

ProjectExplorer::ProjectExplorer(Dialogs &dialogs, QWidget *parent)
    : ToolWindow(QStringLiteral("projectExplorer"), tr("Project"), parent), m_dialogs(dialogs),
      m_tree(new QTreeWidget),
      m_deleteForm(new QAction(QIcon(QStringLiteral(":/icons/delete.svg")), tr("Delete form"), this)),
      m_addImage(new QAction(tr("Add image..."), this)), m_formIcon(treeIcon("tree-form")),
      m_imageIcon(treeIcon("tree-image"))
{
    // F1 here opens the page that explains the window.
    setHelpPage(this, QStringLiteral("designer.html#windows"));
    m_tree->setObjectName(QStringLiteral("projectTree"));
    m_tree->setHeaderHidden(true);
    // One node at most can be selected, which is why the code below looks only at the first
    // selected item.
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setMouseTracking(true); // nodes light up under the mouse
    // A click on the selected node or the platform's edit key starts a rename; nodes without the
    // editable flag, the root and the two folders, do not react.
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_tree->setItemDelegate(new ExplorerItemDelegate(this));
    // The context menu is made of the tree's own actions, so the entries stay the same for all
    // nodes and updateMenuEntries just enables or disables them.
    m_tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_deleteForm->setObjectName(QStringLiteral("actDeleteForm"));
    m_addImage->setObjectName(QStringLiteral("actAddImage"));
    m_tree->addActions({m_deleteForm, m_addImage});
    updateMenuEntries(nullptr);
    connect(m_deleteForm, &QAction::triggered, this, &ProjectExplorer::deleteForm);
    connect(m_addImage, &QAction::triggered, this, &ProjectExplorer::addImage);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &ProjectExplorer::selectionChanged);
    createBaseTree();
    setWidget(m_tree);
}

ProjectExplorer::~ProjectExplorer()
{
    // The tree outlives this part of the window; its last selection changes mean nothing.
    m_tree->blockSignals(true);
}

void ProjectExplorer::setProjectOpen(bool open)
{
    m_projectOpen = open;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // The selection has not changed, so no signal would bring "Add image..." up to date with the
    // new state.
    updateMenuEntries(selected.isEmpty() ? nullptr : selected.first());
}

// File names are appended to these texts as they are, so both must end with a separator.
void ProjectExplorer::setFolders(const QString &formsFolder, const QString &imagesFolder)
{
    m_formsFolder = formsFolder;
    m_imagesFolder = imagesFolder;
}

void ProjectExplorer::createBaseTree(const QString &projectName)
{
    // Clearing the tree may change the selection, which must not be reported as the user's choice.
    // It also deletes the old Forms and Images nodes, so both pointers are invalid until they are
    // set again below.
    m_quietSelection = true;
    m_tree->clear();
    m_quietSelection = false;
    auto *root = new QTreeWidgetItem(m_tree, {projectName.isEmpty() ? tr("Project") : projectName});
    root->setIcon(0, treeIcon("tree-project"));
    m_formsNode = newNode(root, tr("Forms"), treeIcon("tree-forms"), false);
    m_imagesNode = newNode(root, tr("Images"), treeIcon("tree-images"), false);
    m_tree->expandAll();
    updateMenuEntries(nullptr);
}

void ProjectExplorer::addForm(const QString &fileName)
{
    // Appended at the end, so the forms stand in the order of the calls. The node is editable to
    // allow renaming in place.
    newNode(m_formsNode, fileName, m_formIcon, true);
}

void ProjectExplorer::addPicture(const QString &fileName)
{
    newNode(m_imagesNode, fileName, m_imageIcon, true);
}

void ProjectExplorer::removeForm(const QString &fileName)
{
    removeNodes(m_formsNode, fileName);
}

void ProjectExplorer::removePicture(const QString &fileName)
{
    removeNodes(m_imagesNode, fileName);
}

void ProjectExplorer::removeNodes(QTreeWidgetItem *parent, const QString &text)
{
    m_quietSelection = true;
    // Runs backwards, because deleting child i shifts the ones after it, which have been visited
    // already.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *node = parent->child(i);
        if (node->text(0) != text)
            continue;
        const bool wasSelected = node->isSelected();
        delete node;
        // The tree would select the node that becomes current: a removed
        // selection leaves nothing selected.
        if (wasSelected)
            m_tree->clearSelection();
    }
    m_quietSelection = false;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // Done by hand, as selectionChanged returned early while the selection was quiet.
    updateMenuEntries(selected.isEmpty() ? nullptr : selected.first());
}

void ProjectExplorer::selectFirst()
{
    // Not quiet: a selection that changes here emits formSelected, just as a click does.
    if (m_formsNode->childCount() > 0)
        m_tree->setCurrentItem(m_formsNode->child(0));
}

// True means that the form has a node, not that the selection changed; if the node was selected
// already, no formSelected follows.
bool ProjectExplorer::selectForm(const QString &fileName)
{
    QTreeWidgetItem *node = formNode(fileName);
    if (node)
        m_tree->setCurrentItem(node);
    return node;
}

// Compares the names exactly, letter case included. An empty name finds nothing, because the loop
// does not even start.
QTreeWidgetItem *ProjectExplorer::formNode(const QString &fileName) const
{
    for (int i = 0; i < m_formsNode->childCount() && !fileName.isEmpty(); ++i) {
        if (m_formsNode->child(i)->text(0) == fileName)
            return m_formsNode->child(i);
    }
    return nullptr;
}

// Brings the selection back to the open form without emitting formSelected. With "b" open and "a"
// selected, it moves to "b"; a selected picture, folder or root is left alone. If the open form
// has no node, a selected form is deselected, so the tree does not point to a form that isn't
// open.
void ProjectExplorer::showOpenForm(const QString &fileName)
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    QTreeWidgetItem *current = selected.isEmpty() ? nullptr : selected.first();
    if (current && (!isFormNode(current) || current->text(0) == fileName))
        return;
    QTreeWidgetItem *openNode = formNode(fileName);
    m_quietSelection = true;
    if (openNode)
        m_tree->setCurrentItem(openNode);
    else
        m_tree->clearSelection();
    m_quietSelection = false;
    updateMenuEntries(openNode);
}

QStringList ProjectExplorer::formNames() const
{
    QStringList names;
    for (int i = 0; i < m_formsNode->childCount(); ++i)
        names.append(m_formsNode->child(i)->text(0));
    return names;
}

QStringList ProjectExplorer::imageNames() const
{
    QStringList names;
    for (int i = 0; i < m_imagesNode->childCount(); ++i)
        names.append(m_imagesNode->child(i)->text(0));
    return names;
}

void ProjectExplorer::showEvent(QShowEvent *event)
{
    ToolWindow::showEvent(event);
    // The nodes added since createBaseTree become visible this way. It also opens again what the
    // user had collapsed whenever the window is shown.
    m_tree->expandAll();
}

bool ProjectExplorer::isFormNode(const QTreeWidgetItem *node) const
{
    return node && node->parent() == m_formsNode;
}

bool ProjectExplorer::isImageNode(const QTreeWidgetItem *node) const
{
    return node && node->parent() == m_imagesNode;
}

void ProjectExplorer::selectionChanged()
{
    // Whoever sets the quiet flag takes care of the menu entries too.
    if (m_quietSelection)
        return;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    const QTreeWidgetItem *node = selected.isEmpty() ? nullptr : selected.first();
    updateMenuEntries(node);
    if (isFormNode(node))
        emit formSelected(node->text(0));
}

void ProjectExplorer::updateMenuEntries(const QTreeWidgetItem *selected)
{
    m_deleteForm->setEnabled(isFormNode(selected));
    // Allowed on the Images node and on the pictures below it, but only while a project is open,
    // since the picture is copied into its folder.
    m_addImage->setEnabled(m_projectOpen && selected && (selected == m_imagesNode || isImageNode(selected)));
}

// Returns the text the node must show from now on and never changes the node itself. An empty or
// unchanged text ends here, before any question or file access.
QString ProjectExplorer::finishRename(const QTreeWidgetItem *node, const QString &typed)
{
    const QString oldName = node->text(0);
    if (typed.isEmpty() || typed == oldName)
        return oldName;
    if (isFormNode(node))
        return renameForm(oldName, typed);
    if (isImageNode(node))
        return renamePicture(oldName, typed);
    return oldName; // the fixed nodes keep their texts
}

QString ProjectExplorer::renameForm(const QString &oldName, QString newName)
{
    // A name with another extension gets the form extension after it and not in its place:
    // "main.txt" keeps its ".txt" in front. The comparison is case-sensitive.
    if (extensionOf(newName) != FormFile::Extension)
        newName += FormFile::Extension;
    // Compared again after the extension was added: typing the old name without its extension
    // gives the old name, and must not end in the message that the file already exists.
    if (newName == oldName || !renameFile(m_formsFolder, oldName, newName))
        return oldName;
    // The file has its new name by now, but the node still shows the old one until the delegate
    // gets the return value. Slots that look for the form in the tree find it under the old name.
    emit formFileRenamed(m_formsFolder + oldName, m_formsFolder + newName);
    return newName;
}

QString ProjectExplorer::renamePicture(const QString &oldName, QString newName)
{
    if (!m_dialogs.question(this, tr("Change filename"), tr("Do you really want to change the filename?"),
                            Dialogs::DefaultAnswer::Yes))
        return oldName;
    // A picture keeps the extension it has: "logo.png" renamed to "icon" becomes "icon.png", and
    // renamed to "icon.jpg" it becomes "icon.jpg.png".
    const QString oldExtension = extensionOf(oldName);
    if (extensionOf(newName) != oldExtension)
        newName += oldExtension;
    if (newName == oldName || !renameFile(m_imagesFolder, oldName, newName))
        return oldName;
    return newName;
}

// Renames on disk and gives true only when that worked; each refusal has told the user its reason,
// so the callers just return the old name. The name is checked before it is joined to the folder,
// so that what follows works with a plain file name.
bool ProjectExplorer::renameFile(const QString &folder, const QString &oldName, const QString &newName)
{
    const QString problem = plainFileNameProblem(newName);
    if (!problem.isEmpty()) {
        m_dialogs.information(this, tr("Information"), problem);
        return false;
    }
    const QString target = folder + newName;
    if (QFileInfo::exists(target)) {
        m_dialogs.information(this, tr("Information"),
                              tr("The file %1 cannot be renamed to %2: a file of that name "
                                 "already exists.")
                                  .arg(oldName, newName));
        return false;
    }
    QFile file(folder + oldName);
    // The rename can still fail after the test above, for example for lack of rights, and the text
    // of the system's error then goes into the message.
    if (!file.rename(target)) {
        m_dialogs.error(
            this, tr("Error"),
            tr("The file %1 cannot be renamed to %2. %3").arg(oldName, newName, file.errorString()));
        return false;
    }
    return true;
}

void ProjectExplorer::deleteForm()
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // Checked here as well as by the enabled state of the action, since the path below is only
    // right for a form node.
    if (selected.isEmpty() || !isFormNode(selected.first()))
        return;
    // The default answer is No, unlike for renaming a picture, because the file is removed for
    // good.
    if (!m_dialogs.question(this, tr("Delete file?"), tr("Do you really want to delete the file?"),
                            Dialogs::DefaultAnswer::No))
        return;
    const QString name = selected.first()->text(0);
    const QString path = m_formsFolder + name;
    // A file that is already gone only loses its node; one that stays keeps it.
    QFile file(path);
    if (file.exists() && !file.remove()) {
        m_dialogs.error(this, tr("Error"),
                        tr("The file %1 cannot be deleted. %2").arg(name, file.errorString()));
        return;
    }
    // Sent when the file is gone but its node is still in the tree. Slots must leave that node
    // alone, because it is deleted below through the pointer in `selected`.
    emit formFileDeleted(path);
    // Deleting the selected node may make a neighbour current, and without the quiet flag that
    // form would be reported as chosen.
    m_quietSelection = true;
    delete selected.first();
    m_quietSelection = false;
    // The Forms node is not a form itself, so selecting it emits no formSelected.
    m_tree->setCurrentItem(m_formsNode);
}

void ProjectExplorer::addImage()
{
    const QString source = m_dialogs.openFile(this, tr("Import"), m_imagesFolder, tr("PNG-File (*.png)"));
    // An empty path means that the user cancelled.
    if (source.isEmpty())
        return;
    const QString name = QFileInfo(source).fileName();
    const QString target = m_imagesFolder + name;
    // The steps below form one chain in which the first failure sets the error and ends the work.
    // After it, the error text alone decides between the message and the new node, so each step
    // has to leave it empty when it succeeds and fill it when it fails.
    QString error;
    QByteArray bytes;
    // Read whole, then written safely: a failed copy keeps the picture that was there.
    if (!QDir().mkpath(m_imagesFolder)) {
        error = tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(m_imagesFolder));
    } else if (leadsOutOfFolder(target, QDir::cleanPath(m_imagesFolder + QStringLiteral("/..")))) {
        // The target is tested against the parent of the images folder: "/p/res/" gives "/p". The
        // test comes after the folder has been made and before anything is read or written.
        error = outsideProjectReason();
    } else if (QFileInfo(source).exists() && !QFileInfo(source).isFile()) {
        // A source that does not exist is let through to readBytes, whose error then explains it.
        error = tr("the file is not a regular file"); // a named pipe would block for good
    } else if (TextFile::readBytes(source, bytes, error)) {
        SafeFileWrite::write(target, bytes, error);
    }
    if (!error.isEmpty()) {
        m_dialogs.error(this, tr("Error"), tr("The picture %1 cannot be imported. %2").arg(name, error));
        return;
    }
    // Reached only after the file was written, so a failed import leaves the tree as it was.
    addPicture(name);
}
