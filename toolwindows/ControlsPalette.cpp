#include "toolwindows/ControlsPalette.h"

#include "designer/model/FormModel.h"
#include "designer/model/MIDPTypes.h"
#include "widgets/NavigationBar.h"

#include <QScrollArea>

namespace {

struct PaletteEntry {
    const char *caption;
    const char *icon;
};

const PaletteEntry kEntries[TForm3::EntryCount] = {
    {"Pointer", "palette-pointer"},    {"Text", "palette-text"},       {"Edit", "palette-edit"},
    {"Date/Time", "palette-datetime"}, {"Listbox", "palette-listbox"}, {"Gauge", "palette-gauge"},
    {"Image", "palette-image"},
};

// The item type each entry inserts; the pointer inserts nothing.
QString itemTypeOf(int entry)
{
    switch (entry) {
    case TForm3::Text:
        return ItemType::StringItem;
    case TForm3::Edit:
        return ItemType::TextField;
    case TForm3::DateTime:
        return ItemType::DateField;
    case TForm3::Listbox:
        return ItemType::ChoiceGroup;
    case TForm3::Gauge:
        return ItemType::Gauge;
    case TForm3::Image:
        return ItemType::ImageItem;
    default:
        return FormModel::SelectAction;
    }
}

} // namespace

TForm3::TForm3(FormModel &designer, QWidget *parent)
    : ToolWindow(QStringLiteral("Form3"), QStringLiteral("Controls"), parent), m_designer(designer),
      m_bar(new NavigationBar)
{
    m_bar->setObjectName(QStringLiteral("dxNavBar1"));
    m_bar->setIconSize(QSize(28, 28));
    m_standardGroup = m_bar->addGroup(QStringLiteral("Standard"));
    for (const PaletteEntry &entry : kEntries) {
        const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.icon)));
        m_bar->addEntry(m_standardGroup, icon, QString::fromLatin1(entry.caption));
    }
    connect(m_bar, &NavigationBar::entryClicked, this, &TForm3::entryClicked);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_bar);
    setWidget(scroll);
}

QString TForm3::selectedTool() const
{
    return itemTypeOf(m_bar->selectedEntry(m_standardGroup));
}

void TForm3::resetToPointer()
{
    m_bar->setSelectedEntry(m_standardGroup, Pointer);
    // A value that names no item type: nothing is inserted until a new pick.
    m_designer.SetAction(QStringLiteral("Edit"));
}

void TForm3::entryClicked(int group, int entry)
{
    if (group == m_standardGroup && entry == Pointer)
        resetToPointer();
}
