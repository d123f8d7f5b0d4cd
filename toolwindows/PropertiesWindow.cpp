#include "toolwindows/PropertiesWindow.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TForm2::TForm2(QWidget *parent)
    : ToolWindow(QStringLiteral("Form2"), QStringLiteral("Properties"), parent), m_itemChooser(new QComboBox),
      m_tabs(new QTabWidget)
{
    m_itemChooser->setObjectName(QStringLiteral("ComboBox1"));
    m_itemChooser->setEditable(false);

    auto *grid = new QTreeWidget;
    grid->setObjectName(QStringLiteral("PEPropertyEditor1"));
    grid->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    grid->setRootIsDecorated(false);
    grid->setColumnWidth(0, 80);
    grid->setColumnWidth(1, 73);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(grid, QStringLiteral("Properties"));
    m_tabs->addTab(new QWidget, QStringLiteral("Commands"));
    m_tabs->setCurrentIndex(0);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_itemChooser);
    layout->addWidget(m_tabs, 1);
    setWidget(content);
}

void TForm2::clearSheet()
{
    m_itemChooser->clear();
}

void TForm2::prepareForFormOpen()
{
    m_tabs->setCurrentIndex(0);
}

void TForm2::uncheckListenerBox() {}
