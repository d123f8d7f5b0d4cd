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

QStringList TForm4::imageNames() const
{
    QStringList names;
    const QList<QTreeWidgetItem *> images =
        m_tree->findItems(QStringLiteral("Images"), Qt::MatchExactly | Qt::MatchRecursive);
    if (images.isEmpty())
        return names;
    for (int i = 0; i < images.constFirst()->childCount(); ++i)
        names << images.constFirst()->child(i)->text(0);
    return names;
}
