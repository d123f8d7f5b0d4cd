/*
 * Fills a tool window with one navigation bar group, the pointer followed by the registered item
 * types, and tells which tool is chosen. The bar itself holds the choice: selectedTool reads the
 * selected entry and turns its position into a type name, and resetToPointer moves the selection
 * back to entry 0.
 */
#include "toolwindows/ControlsPalette.h"

#include "designer/model/FormModel.h"
#include "designer/model/ItemTypes.h"
#include "widgets/HelpRequest.h"
#include "widgets/NavigationBar.h"

#include <QCoreApplication>
#include <QScrollArea>

namespace {

QIcon paletteIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

} // namespace

ControlsPalette::ControlsPalette(QWidget *parent)
    : ToolWindow(QStringLiteral("controlsPalette"), tr("Controls"), parent), m_bar(new NavigationBar)
{
    // F1 here opens the page that explains the window.
    setHelpPage(this, QStringLiteral("designer.html#items"));
    m_bar->setObjectName(QStringLiteral("paletteBar"));
    m_bar->setIconSize(QSize(28, 28));
    m_standardGroup = m_bar->addGroup(tr("Standard"));
    m_bar->addEntry(m_standardGroup, paletteIcon(QStringLiteral("palette-pointer")), tr("Pointer"));
    // One entry per type in registry order, with no gaps, since selectedTool maps an entry back to
    // its type by position alone. The captions are looked up at run time in the "ItemTypes"
    // translation context.
    for (const ItemTypeDescriptor &type : ItemTypes::all())
        m_bar->addEntry(
            m_standardGroup, paletteIcon(type.palette.icon),
            QCoreApplication::translate("ItemTypes", type.palette.caption.toLatin1().constData()));
    connect(m_bar, &NavigationBar::entryClicked, this, &ControlsPalette::entryClicked);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_bar);
    setWidget(scroll);
}

QString ControlsPalette::selectedTool() const
{
    // The item types follow the pointer in the order of the registry.
    const int entry = m_bar->selectedEntry(m_standardGroup);
    const std::vector<ItemTypeDescriptor> &types = ItemTypes::all();
    // Entry 0 is the pointer, so entry 3 is types.at(2). The pointer, a negative index and an
    // index past the last type all give the select tool.
    if (entry <= Pointer || entry > int(types.size()))
        return FormModel::SelectAction;
    return types.at(static_cast<size_t>(entry - 1)).name;
}

void ControlsPalette::resetToPointer()
{
    m_bar->setSelectedEntry(m_standardGroup, Pointer);
}

void ControlsPalette::entryClicked(int group, int entry)
{
    if (group == m_standardGroup && entry == Pointer)
        resetToPointer();
}
