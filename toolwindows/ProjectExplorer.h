#pragma once

#include "toolwindows/ToolWindow.h"

class QTreeWidget;

// The project explorer: the tree of the project's forms and pictures.
class TForm4 : public ToolWindow {
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }
    // The texts of the picture nodes below "Images", in tree order.
    QStringList imageNames() const;

private:
    QTreeWidget *m_tree;
};
