#include "toolwindows/ControlsPalette.h"

#include "designer/model/FormModel.h"
#include "designer/model/ItemTypes.h"
#include "widgets/NavigationBar.h"

#include <QScrollArea>

namespace {

struct PaletteEntry {
    const char *caption;
    const char *icon;
};

const PaletteEntry kEntries[ControlsPalette::EntryCount] = {
    {"Pointer", "palette-pointer"},    {"Text", "palette-text"},       {"Edit", "palette-edit"},
    {"Date/Time", "palette-datetime"}, {"Listbox", "palette-listbox"}, {"Gauge", "palette-gauge"},
    {"Image", "palette-image"},
};

// The item type each entry inserts; the pointer inserts nothing.
QString itemTypeOf(int entry)
{
    switch (entry) {
    case ControlsPalette::Text:
        return ItemType::StringItem;
    case ControlsPalette::Edit:
        return ItemType::TextField;
    case ControlsPalette::DateTime:
        return ItemType::DateField;
    case ControlsPalette::Listbox:
        return ItemType::ChoiceGroup;
    case ControlsPalette::Gauge:
        return ItemType::Gauge;
    case ControlsPalette::Image:
        return ItemType::ImageItem;
    default:
        return FormModel::SelectAction;
    }
}

} // namespace

ControlsPalette::ControlsPalette(FormModel &designer, QWidget *parent)
    : ToolWindow(QStringLiteral("controlsPalette"), QStringLiteral("Controls"), parent), m_designer(designer),
      m_bar(new NavigationBar)
{
    m_bar->setObjectName(QStringLiteral("paletteBar"));
    m_bar->setIconSize(QSize(28, 28));
    m_standardGroup = m_bar->addGroup(QStringLiteral("Standard"));
    for (const PaletteEntry &entry : kEntries) {
        const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.icon)));
        m_bar->addEntry(m_standardGroup, icon, QString::fromLatin1(entry.caption));
    }
    connect(m_bar, &NavigationBar::entryClicked, this, &ControlsPalette::entryClicked);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_bar);
    setWidget(scroll);
}

QString ControlsPalette::selectedTool() const
{
    return itemTypeOf(m_bar->selectedEntry(m_standardGroup));
}

void ControlsPalette::resetToPointer()
{
    m_bar->setSelectedEntry(m_standardGroup, Pointer);
    // A value that names no item type: nothing is inserted until a new pick.
    m_designer.setAction(QStringLiteral("Edit"));
}

void ControlsPalette::entryClicked(int group, int entry)
{
    if (group == m_standardGroup && entry == Pointer)
        resetToPointer();
}
