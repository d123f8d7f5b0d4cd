#include "designer/model/FormModel.h"

#include "designer/model/FormFile.h"
#include "designer/model/ItemFields.h"

#include <stdexcept>
#include <string>

const QString FormModel::NoCommandCaption = QStringLiteral("<NOnEMaGicNo142431423>");
const QString FormModel::SelectAction = QStringLiteral("Select");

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
    const ItemField *field = ItemFields::byProperty(name);
    if (item && field)
        out = field->value(*item);
}

void FormModel::SetSelectedProperty(const QString &name, const QString &value)
{
    const ItemField *field = ItemFields::bySetProperty(name);
    for (int i = 0; field && i < CountItems(); ++i) {
        if (!m_items.at(i).selected)
            continue;
        if (field->text == &TMIDPComponent::Name) // the list keeps an index of names
            m_items.rename(i, value);
        else
            m_items.editFields(i, [&](TMIDPComponent &item) { field->setValue(item, value); });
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
    if (const ItemTypeFields *type = ItemFields::ofType(m_action)) {
        TMIDPComponent item = newItem(*type);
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

TMIDPComponent FormModel::newItem(const ItemTypeFields &type)
{
    TMIDPComponent item;
    item.Typ = type.type;
    item.wert = type.newSample;
    item.selected = true;
    for (const ItemField &field : type.fields)
        field.setValue(item, field.newValue);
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
    storeCommand(TCommand{caption, priority, ctype});
    requestRepaint();
}

void FormModel::storeCommand(const TCommand &command)
{
    if (SelectedItem())
        return;
    const int slot = IndexOfCommand(QString());
    if (slot != NoCommandIndex)
        m_commands.at(static_cast<size_t>(slot - 1)) = command;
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

void FormModel::WriteForm(QStringList &lines) const
{
    lines.reserve(lines.size() + CountItems() + 2 + CommandSlotCount);
    lines.append(FormFile::HeaderLine);
    for (const TMIDPComponent &item : m_items.items())
        lines.append(FormFile::itemLine(item));
    lines.append(FormFile::formLine({m_formName, m_formLabel, m_tickerText}));
    for (const TCommand &command : m_commands)
        lines.append(FormFile::commandLine(command));
}

QString FormModel::SelectedItemLine() const
{
    const TMIDPComponent *item = SelectedItem();
    return item ? FormFile::itemLine(*item) : QString();
}

void FormModel::ReadFormLine(const QString &text)
{
    if (FormFile::isObjectLine(text)) {
        m_items.unselectAll();
        const QString type = FormFile::lineType(text);
        if (const ItemTypeFields *fields = ItemFields::ofType(type)) {
            TMIDPComponent item = FormFile::readItem(*fields, text);
            item.Name = UniqueName(type); // names are never taken from the line
            item.selected = true;
            m_items.append(std::move(item));
        } else if (type == FormFile::FormType) {
            const FormFile::FormFields form = FormFile::readForm(text);
            m_formName = form.name;
            m_formLabel = form.label;
            m_tickerText = form.tickerText;
        } else if (type == FormFile::CommandType) {
            storeCommand(FormFile::readCommand(text));
        }
    }
    requestRepaint();
}
