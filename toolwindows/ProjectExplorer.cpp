#include "toolwindows/ProjectExplorer.h"

#include <QTreeWidget>

TForm4::TForm4(QWidget *parent)
    : ToolWindow(QStringLiteral("Form4"), QStringLiteral("Project"), parent), m_tree(new QTreeWidget)
{
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setMouseTracking(true); // nodes light up under the mouse
    auto *root = new QTreeWidgetItem(m_tree, {QStringLiteral("Project")});
    root->setIcon(0, QIcon(QStringLiteral(":/icons/tree-project.svg")));
    auto *forms = new QTreeWidgetItem(root, {QStringLiteral("Forms")});
    forms->setIcon(0, QIcon(QStringLiteral(":/icons/tree-forms.svg")));
    auto *images = new QTreeWidgetItem(root, {QStringLiteral("Images")});
    images->setIcon(0, QIcon(QStringLiteral(":/icons/tree-images.svg")));
    m_tree->expandAll();
    setWidget(m_tree);
}
