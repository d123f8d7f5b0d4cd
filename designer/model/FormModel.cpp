#include "designer/model/FormModel.h"

#include "designer/model/FormFile.h"

#include <stdexcept>
#include <string>

const QString FormModel::NoCommandCaption = QStringLiteral("<NOnEMaGicNo142431423>");
const QString FormModel::SelectAction = QStringLiteral("Select");

namespace {

using TextField = QString TMIDPComponent::*;

// The text fields reachable by property name, for both getting and setting.
// "Name" is handled apart (renaming goes through the item list), and so is the
// listener flag, which is read as "Listener" but set as "ItemStateListener".
const QHash<QString, TextField> &textFieldsByProperty()
{
    static const QHash<QString, TextField> fields = {
        {QStringLiteral("Label"), &TMIDPComponent::LabelM},
        {QStringLiteral("Text"), &TMIDPComponent::Text},
        {QStringLiteral("Constraints"), &TMIDPComponent::Constraints},
        {QStringLiteral("MaxSize"), &TMIDPComponent::MaxSize},
        {QStringLiteral("Mode"), &TMIDPComponent::Mode},
        {QStringLiteral("TimeZone"), &TMIDPComponent::TimeZone},
        {QStringLiteral("Layout"), &TMIDPComponent::Layout},
        {QStringLiteral("AlternText"), &TMIDPComponent::AlternText},
        {QStringLiteral("Image"), &TMIDPComponent::Image},
        {QStringLiteral("InitValue"), &TMIDPComponent::initValue},
        {QStringLiteral("MaxValue"), &TMIDPComponent::maxValue},
        {QStringLiteral("Interactive"), &TMIDPComponent::Interactive},
        {QStringLiteral("ImageList"), &TMIDPComponent::imageList},
        {QStringLiteral("ItemList"), &TMIDPComponent::ItemList},
        {QStringLiteral("ChoiceType"), &TMIDPComponent::ChoiceType},
    };
    return fields;
}

const QString NameProperty = QStringLiteral("Name");
const QString ListenerGetProperty = QStringLiteral("Listener");
const QString ListenerSetProperty = QStringLiteral("ItemStateListener");
const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");

} // namespace

FormModel::FormModel()
{
    m_formName = UniqueName(QStringLiteral("Form"));
    m_formLabel = m_formName;
    requestRepaint();
}

void FormModel::requestRepaint() const
{
    if (m_repaintHook)
        m_repaintHook();
}

void FormModel::notifySelectionChanged(const TMIDPComponent &item) const
{
    if (m_onSelectionChanged)
        m_onSelectionChanged(item.Name, item.Typ);
}

void FormModel::SetFormName(const QString &name)
{
    m_formName = name;
}
void FormModel::SetFormLabel(const QString &label)
{
    m_formLabel = label;
}

void FormModel::SetTickerText(const QString &text)
{
    m_tickerText = text;
    requestRepaint();
}

void FormModel::SetFormSelected(bool selected)
{
    m_formSelected = selected;
}

void FormModel::SetProjectPath(const QString &path)
{
    m_projectPath = path;
    requestRepaint();
}

TMIDPComponent FormModel::CopyItem(int index) const
{
    if (index < 0 || index >= CountItems())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    TMIDPComponent copy = m_items.at(index);
    copy.yoben = 0;
    copy.yunten = 0;
    copy.selected = false;
    return copy;
}

QStringList FormModel::GetItemNames() const
{
    QStringList names;
    names.reserve(CountItems());
    for (const TMIDPComponent &item : m_items.items())
        names.append(item.Name);
    return names;
}

void FormModel::UnselectAll()
{
    m_items.unselectAll();
    requestRepaint();
}

const TMIDPComponent *FormModel::SelectedItem() const
{
    if (m_items.selectedCount() == 0)
        return nullptr;
    const auto &items = m_items.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->selected)
            return &*it;
    }
    return nullptr;
}

void FormModel::GetSelectedName(QString &out) const
{
    if (const TMIDPComponent *item = SelectedItem())
        out = item->Name;
}

void FormModel::GetSelectedType(QString &out) const
{
    if (const TMIDPComponent *item = SelectedItem())
        out = item->Typ;
}

void FormModel::GetSelectedProperty(const QString &name, QString &out) const
{
    const TMIDPComponent *item = SelectedItem();
    if (!item)
        return;
    if (name == NameProperty) {
        out = item->Name;
    } else if (name == ListenerGetProperty) {
        out = item->ItemStateChangedListener ? True : False;
    } else if (const auto found = textFieldsByProperty().constFind(name);
               found != textFieldsByProperty().cend()) {
        out = item->*found.value();
    }
}

void FormModel::SetSelectedProperty(const QString &name, const QString &value)
{
    const auto textField = textFieldsByProperty().constFind(name);
    const bool known =
        name == NameProperty || name == ListenerSetProperty || textField != textFieldsByProperty().cend();
    for (int i = 0; known && i < CountItems(); ++i) {
        if (!m_items.at(i).selected)
            continue;
        if (name == NameProperty) {
            m_items.rename(i, value);
        } else if (name == ListenerSetProperty) {
            m_items.editFields(i,
                               [&](TMIDPComponent &item) { item.ItemStateChangedListener = value == True; });
        } else {
            m_items.editFields(i, [&](TMIDPComponent &item) { item.*textField.value() = value; });
        }
    }
    requestRepaint();
}

void FormModel::SelectByName(const QString &name)
{
    m_formSelected = true;
    for (int i = 0; i < CountItems(); ++i) {
        const bool matches = m_items.at(i).Name == name;
        m_items.setSelected(i, matches);
        if (matches)
            m_formSelected = false;
        notifySelectionChanged(m_items.at(i));
    }
    requestRepaint();
}

void FormModel::ApplyAction(int x, int y)
{
    Q_UNUSED(x) // a new item always goes to the end, wherever the click was
    m_items.unselectAll();
    if (ItemType::isItemType(m_action)) {
        TMIDPComponent item = newItem(m_action);
        item.Name = UniqueName(m_action);
        item.LabelM = item.Name;
        m_items.append(std::move(item));
    } else if (m_action == SelectAction) {
        for (int i = 0; i < CountItems(); ++i) {
            const TMIDPComponent &item = m_items.at(i);
            if (item.yoben < y && item.yunten > y) {
                m_items.setSelected(i, true);
                m_formSelected = false;
                notifySelectionChanged(item);
            }
        }
    }
    requestRepaint();
}

TMIDPComponent FormModel::newItem(const QString &type)
{
    TMIDPComponent item;
    item.Typ = type;
    item.selected = true;
    if (type == ItemType::StringItem) {
        item.Text = QStringLiteral("Text");
    } else if (type == ItemType::TextField) {
        item.wert = QStringLiteral("Text");
        item.Constraints = QStringLiteral("ANY");
    } else if (type == ItemType::DateField) {
        item.Mode = QStringLiteral("DATE_TIME");
        item.wert = QStringLiteral("Date");
    } else if (type == ItemType::ImageItem) {
        item.Layout = QStringLiteral("LAYOUT_DEFAULT");
        item.wert = QStringLiteral("c:\\stars.png");
    } else if (type == ItemType::Gauge) {
        item.initValue = QStringLiteral("25");
        item.Interactive = QStringLiteral("True");
        item.maxValue = QStringLiteral("100");
    } else if (type == ItemType::ChoiceGroup) {
        item.ItemList = QStringLiteral("Choice1,Choice2,Choice3");
        item.ChoiceType = QStringLiteral("EXCLUSIVE");
    }
    return item;
}

void FormModel::DeleteSelected()
{
    for (int i = CountItems() - 1; i >= 0; --i) {
        if (m_items.at(i).selected)
            m_items.removeAt(i);
    }
    requestRepaint();
}

void FormModel::ClearForm()
{
    m_items.clear();
    m_formName.clear();
    m_formLabel.clear();
    m_tickerText.clear();
    m_commands.fill(TCommand());
    m_designerHeight = InitialHeight;
    requestRepaint();
}

QString FormModel::UniqueName(const QString &base) const
{
    // The first n from 1 upward whose name no item has. The hint skips the
    // numbers known to be taken, so that reading many items of one type does
    // not rescan from 1 each time.
    if (m_hintsRemovalCount != m_items.removalCount()) {
        m_uniqueNameHints.clear();
        m_hintsRemovalCount = m_items.removalCount();
    }
    int n = m_uniqueNameHints.value(base, 1);
    QString name = base + QString::number(n);
    while (m_items.containsName(name)) {
        ++n;
        name = base + QString::number(n);
    }
    m_uniqueNameHints.insert(base, n);
    return name;
}

void FormModel::MoveItem(int from, int to)
{
    m_items.move(from, to);
    requestRepaint();
}

void FormModel::AddCommand(const QString &caption, const QString &priority, const QString &ctype)
{
    storeCommand(caption, priority, ctype);
    requestRepaint();
}

void FormModel::storeCommand(const QString &caption, const QString &priority, const QString &ctype)
{
    if (SelectedItem())
        return;
    const int slot = IndexOfCommand(QString());
    if (slot != NoCommandIndex)
        m_commands.at(static_cast<size_t>(slot - 1)) = TCommand{caption, priority, ctype};
}

void FormModel::ListCommands(QStringList &list) const
{
    if (SelectedItem())
        return;
    for (const TCommand &command : m_commands) {
        if (command.isFree())
            break;
        list.append(command.caption);
    }
}

void FormModel::DeleteCommand(const QString &caption)
{
    if (!SelectedItem()) {
        const int slot = IndexOfCommand(caption);
        if (slot != NoCommandIndex) {
            for (int k = slot; k < CommandSlotCount; ++k)
                m_commands.at(static_cast<size_t>(k - 1)) = m_commands.at(static_cast<size_t>(k));
            m_commands.back() = TCommand();
        }
    }
    requestRepaint();
}

void FormModel::ReplaceCommand(int slot, const QString &caption, const QString &priority,
                               const QString &ctype)
{
    if (SelectedItem() || slot < 1 || slot > CommandSlotCount ||
        m_commands.at(static_cast<size_t>(slot - 1)).isFree())
        return;
    m_commands.at(static_cast<size_t>(slot - 1)) = TCommand{caption, priority, ctype};
    requestRepaint();
}

TCommand FormModel::FindCommand(const QString &caption) const
{
    const int slot = IndexOfCommand(caption);
    if (slot == NoCommandIndex)
        return TCommand{NoCommandCaption, QString(), QString()};
    return Command(slot);
}

int FormModel::IndexOfCommand(const QString &caption) const
{
    for (int slot = 1; slot <= CommandSlotCount; ++slot) {
        if (Command(slot).caption == caption)
            return slot;
    }
    return NoCommandIndex;
}

namespace {

QString listenerField(const TMIDPComponent &item)
{
    return QStringLiteral("ItemStateListener:") + (item.ItemStateChangedListener ? True : False) +
           QLatin1Char('#');
}

QString itemLine(const TMIDPComponent &item)
{
    QString line = FormFile::ObjectPrefix + QStringLiteral("#Type:") + item.Typ + QStringLiteral("#Name:") +
                   item.Name + QStringLiteral("#Label:") + item.LabelM + QLatin1Char('#');
    if (item.Typ == ItemType::StringItem) {
        line += QStringLiteral("Text:") + item.Text + QLatin1Char('#');
    } else if (item.Typ == ItemType::TextField) {
        line += QStringLiteral("Text:") + item.Text + QStringLiteral("#Constraints:") + item.Constraints +
                QStringLiteral("#MaxSize:") + item.MaxSize + QLatin1Char('#') + listenerField(item);
    } else if (item.Typ == ItemType::DateField) {
        line += QStringLiteral("TimeZone:") + item.TimeZone + QStringLiteral("#Mode:") + item.Mode +
                QLatin1Char('#') + listenerField(item);
    } else if (item.Typ == ItemType::ChoiceGroup) {
        line += QStringLiteral("ItemList:") + item.ItemList + QStringLiteral("#ImageList:") + item.imageList +
                QStringLiteral("#ChoiceType:") + item.ChoiceType + QLatin1Char('#') + listenerField(item);
    } else if (item.Typ == ItemType::Gauge) {
        line += QStringLiteral("InitValue:") + item.initValue + QStringLiteral("#MaxValue:") + item.maxValue +
                QStringLiteral("#Interactive:") + item.Interactive + QLatin1Char('#') + listenerField(item);
    } else if (item.Typ == ItemType::ImageItem) {
        line += QStringLiteral("Image:") + item.Image + QStringLiteral("#Layout:") + item.Layout +
                QStringLiteral("#AlternText:") + item.AlternText + QLatin1Char('#');
    }
    return line;
}

} // namespace

void FormModel::WriteForm(QStringList &lines) const
{
    lines.reserve(lines.size() + CountItems() + 2 + CommandSlotCount);
    lines.append(FormFile::HeaderLine);
    for (const TMIDPComponent &item : m_items.items())
        lines.append(itemLine(item));
    lines.append(FormFile::ObjectPrefix + QStringLiteral("#Type:Form#Name:") + m_formName +
                 QStringLiteral("#Label:") + m_formLabel + QStringLiteral("#FormTickerText:") + m_tickerText +
                 QLatin1Char('#'));
    for (const TCommand &command : m_commands) {
        lines.append(FormFile::ObjectPrefix + QStringLiteral("#Type:Command#Caption:") + command.caption +
                     QStringLiteral("#Priority:") + command.priority + QStringLiteral("#CType:") +
                     command.ctype + QLatin1Char('#'));
    }
}

QString FormModel::SelectedItemLine() const
{
    const TMIDPComponent *item = SelectedItem();
    return item ? itemLine(*item) : QString();
}

void FormModel::ReadFormLine(const QString &text)
{
    if (text.startsWith(FormFile::ObjectPrefix)) {
        m_items.unselectAll();
        const QString type = KeyValue(text, u"Type:");
        if (ItemType::isItemType(type)) {
            readItemLine(type, text);
        } else if (type == QLatin1String("Form")) {
            m_formName = KeyValue(text, u"Name:");
            m_formLabel = KeyValue(text, u"Label:");
            m_tickerText = KeyValue(text, u"FormTickerText:");
        } else if (type == QLatin1String("Command")) {
            storeCommand(KeyValue(text, u"Caption:"), KeyValue(text, u"Priority:"),
                         KeyValue(text, u"CType:"));
        }
    }
    requestRepaint();
}

void FormModel::readItemLine(const QString &type, const QString &line)
{
    const auto value = [&line](QStringView key) { return KeyValue(line, key); };
    TMIDPComponent item;
    item.Typ = type;
    item.Name = UniqueName(type); // names are never taken from the line
    item.LabelM = value(u"Label:");
    item.selected = true;
    const bool hasListener = type != ItemType::StringItem && type != ItemType::ImageItem;
    if (hasListener)
        item.ItemStateChangedListener = value(u"ItemStateListener:") == True;
    // The sample value the preview measures for the boxed item types.
    if (type == ItemType::TextField || type == ItemType::DateField || type == ItemType::ChoiceGroup)
        item.wert = QStringLiteral("123");

    if (type == ItemType::StringItem) {
        item.Text = value(u"Text:");
    } else if (type == ItemType::TextField) {
        item.Text = value(u"Text:");
        item.Constraints = value(u"Constraints:");
        item.MaxSize = value(u"MaxSize:");
    } else if (type == ItemType::DateField) {
        item.Mode = value(u"Mode:");
        item.TimeZone = value(u"TimeZone:");
    } else if (type == ItemType::ChoiceGroup) {
        item.imageList = value(u"ImageList:");
        item.ItemList = value(u"ItemList:");
        item.ChoiceType = value(u"ChoiceType:");
    } else if (type == ItemType::Gauge) {
        item.initValue = value(u"InitValue:");
        item.Interactive = value(u"Interactive:");
        item.maxValue = value(u"MaxValue:");
    } else if (type == ItemType::ImageItem) {
        item.Image = value(u"Image:");
        item.Layout = value(u"Layout:");
        item.AlternText = value(u"AlternText:");
    }
    m_items.append(std::move(item));
}
