/*
 * Keeps a form's items, command slots, own properties and selection, and changes them on clicks,
 * property edits and lines read from a file. The selection steers the command methods: while an
 * item is selected, adding, removing, moving or replacing a command does nothing and the list of
 * captions is empty. Slots are numbered from 1 and used ones stay packed at the front, which
 * adding and listing rely on. Saving and reading share the line grammar of FormFile.
 */
#include "designer/model/FormModel.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormRulesView.h"
#include "formrules/JavaNames.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// The caption findCommand returns when no slot matches. An empty one would not do, as it marks a
// free slot.
const QString FormModel::NoCommandCaption = QStringLiteral("<NOnEMaGicNo142431423>");
const QString FormModel::SelectAction = QStringLiteral("Select");

FormModel::FormModel()
{
    // With no items yet, this gives "Form1", which becomes the label as well.
    m_formName = uniqueName(QStringLiteral("Form"));
    m_formLabel = m_formName;
}

void FormModel::setFormName(const QString &name)
{
    m_formName = name;
}
void FormModel::setFormLabel(const QString &label)
{
    m_formLabel = label;
}

void FormModel::setTickerText(const QString &text)
{
    m_tickerText = text;
}

void FormModel::setFormSelected(bool selected)
{
    m_formSelected = selected;
}

void FormModel::setProjectPath(const QString &path)
{
    m_projectPath = path;
}

// Throws std::out_of_range for an index outside the list. The copy keeps its name but not its
// place on the preview or its selection.
FormItem FormModel::copyItem(int index) const
{
    if (index < 0 || index >= itemCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    FormItem copy = m_items.at(index);
    copy.top = 0;
    copy.bottom = 0;
    copy.selected = false;
    return copy;
}

QStringList FormModel::itemNames() const
{
    QStringList names;
    names.reserve(itemCount());
    for (const FormItem &item : m_items.items())
        names.append(item.name);
    return names;
}

void FormModel::unselectAll()
{
    m_items.unselectAll();
}

const FormItem *FormModel::selectedItem() const
{
    if (m_items.selectedCount() == 0)
        return nullptr;
    const auto &items = m_items.items();
    // Several items may be selected; searching from the back makes the last of them in form order
    // the one that the selected... getters report.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->selected)
            return &*it;
    }
    return nullptr;
}

QString FormModel::selectedName() const
{
    const FormItem *item = selectedItem();
    return item ? item->name : QString();
}

QString FormModel::selectedType() const
{
    const FormItem *item = selectedItem();
    return item ? item->type : QString();
}

QString FormModel::selectedProperty(const QString &name) const
{
    const FormItem *item = selectedItem();
    const ItemField *field = ItemTypes::fieldByProperty(name);
    return item && field ? field->value(*item) : QString();
}

// Writes to each selected item, whereas selectedProperty reads just the last one. An unknown
// property changes nothing.
void FormModel::setSelectedProperty(const QString &name, const QString &value)
{
    const ItemField *field = ItemTypes::fieldBySetProperty(name);
    for (int i = 0; field && i < itemCount(); ++i) {
        if (!m_items.at(i).selected)
            continue;
        if (field->text == &FormItem::name) // the list keeps an index of names
            m_items.rename(i, value);
        else
            m_items.editFields(i, [&](FormItem &item) { field->setValue(item, value); });
    }
}

void FormModel::selectByName(const QString &name)
{
    // The form counts as selected until an item matches, so a name that no item has selects the
    // form.
    m_formSelected = true;
    for (int i = 0; i < itemCount(); ++i) {
        const bool matches = m_items.at(i).name == name;
        m_items.setSelected(i, matches);
        if (matches)
            m_formSelected = false;
    }
}

// Carries out the current action at the click: an item type appends a new item of that type,
// SelectAction selects what lies at y, and any other action only clears the item selection.
void FormModel::applyAction(int x, int y)
{
    Q_UNUSED(x) // a new item always goes to the end, wherever the click was
    m_items.unselectAll();
    if (const ItemTypeDescriptor *type = ItemTypes::find(m_action)) {
        FormItem item = newItem(*type);
        item.name = uniqueName(type->name);
        item.label = item.name;
        m_items.append(std::move(item));
    } else if (m_action == SelectAction) {
        for (int i = 0; i < itemCount(); ++i) {
            const FormItem &item = m_items.at(i);
            // The bounds are exclusive: an item painted from 10 to 30 is hit by 11 to 29. One not
            // painted yet has 0 for both and cannot be hit. Where items overlap, all those hit are
            // selected.
            if (item.top < y && item.bottom > y) {
                m_items.setSelected(i, true);
                m_formSelected = false;
            }
        }
    }
}

// The name stays empty here; applyAction sets it, since it must be unique among the items.
FormItem FormModel::newItem(const ItemTypeDescriptor &type)
{
    FormItem item;
    item.type = type.name;
    item.sample = type.newSample;
    item.selected = true;
    for (const NewValue &value : type.newValues)
        value.field->setValue(item, value.value);
    return item;
}

void FormModel::deleteSelected()
{
    // Runs from the end, so a removal shifts only items already visited and the indices still to
    // come stay right.
    for (int i = itemCount() - 1; i >= 0; --i) {
        if (m_items.at(i).selected)
            m_items.removeAt(i);
    }
}

// Name and label end up empty, not "Form1" as in a new form, until a form line sets them. The
// project path, the current action and the form's selected flag are left alone.
void FormModel::clearForm()
{
    m_items.clear();
    m_formName.clear();
    m_formLabel.clear();
    m_tickerText.clear();
    m_commands.fill(FormCommand());
    m_designerHeight = InitialHeight;
}

QString FormModel::readName(const QString &type, const QString &saved) const
{
    // Files written before names were read back may repeat a name or hold
    // one no code could use: those items are numbered as they always were.
    if (isItemName(saved) && !m_items.containsName(saved))
        return saved;
    return uniqueName(type);
}

bool FormModel::isItemName(const QString &name)
{
    return formrules::isItemName(utf16View(name));
}

bool FormModel::isNameTakenForSelection(const QString &name) const
{
    // With several items selected any name counts as taken, because setSelectedProperty would give
    // it to all of them. A single selected item may keep its own name.
    if (m_items.selectedCount() > 1)
        return true;
    for (const FormItem &item : m_items.items()) {
        if (!item.selected && item.name == name)
            return true;
    }
    return false;
}

QString FormModel::uniqueName(const QString &base) const
{
    // The first n from 1 upward whose name no item has. The hint skips the
    // numbers known to be taken, so that reading many items of one type does
    // not rescan from 1 each time.
    if (m_hintsRemovalCount != m_items.removalCount()) {
        // A removal may free a number below a hint, so the hints hold only as long as the removal
        // count stays the same.
        m_uniqueNameHints.clear();
        m_hintsRemovalCount = m_items.removalCount();
    }
    int n = m_uniqueNameHints.value(base, 1);
    QString name = base + QString::number(n);
    while (m_items.containsName(name)) {
        ++n;
        name = base + QString::number(n);
    }
    // Stores the number found, not the next one, because the caller may not use the name. With T1
    // and T2 taken, T3 is returned and 3 kept; once T3 is in use, the next call starts at 3 and
    // returns T4.
    m_uniqueNameHints.insert(base, n);
    return name;
}

void FormModel::moveItem(int from, int to)
{
    m_items.move(from, to);
}

void FormModel::replaceItems(int first, int count, std::vector<FormItem> items)
{
    m_items.replace(first, count, std::move(items));
}

void FormModel::addCommand(const QString &caption, const QString &priority, const QString &ctype)
{
    storeCommand(FormCommand{caption, priority, ctype});
}

void FormModel::storeCommand(const FormCommand &command)
{
    // Needs the items unselected first, as readLine does. The command goes to the first free slot,
    // and is dropped when there is none.
    if (selectedItem())
        return;
    const int slot = indexOfCommand(QString());
    if (slot != NoCommandIndex)
        m_commands.at(static_cast<size_t>(slot - 1)) = command;
}

QStringList FormModel::commandCaptions() const
{
    QStringList captions;
    if (selectedItem())
        return captions;
    for (const FormCommand &command : m_commands) {
        // Used slots are packed at the front, so the first free one ends the list.
        if (command.isFree())
            break;
        captions.append(command.caption);
    }
    return captions;
}

void FormModel::deleteCommand(const QString &caption)
{
    removeCommand(indexOfCommand(caption));
}

void FormModel::removeCommand(int slot)
{
    if (selectedItem() || slot < 1 || slot > CommandSlotCount)
        return;
    // Closes the gap: removing slot 1 of A, B, C leaves B, C. The last slot is then emptied, or it
    // would repeat the one before it.
    for (int k = slot; k < CommandSlotCount; ++k)
        m_commands.at(static_cast<size_t>(k - 1)) = m_commands.at(static_cast<size_t>(k));
    m_commands.back() = FormCommand();
}

void FormModel::moveCommand(int from, int to)
{
    const auto used = [this](int slot) {
        return slot >= 1 && slot <= CommandSlotCount && !command(slot).isFree();
    };
    if (selectedItem() || from == to || !used(from) || !used(to))
        return;
    const auto first = m_commands.begin();
    // The commands in between shift by one and keep their order: moving 1 to 3 turns A, B, C into
    // B, C, A, and moving 3 to 1 gives C, A, B.
    if (from < to)
        std::rotate(first + (from - 1), first + from, first + to);
    else
        std::rotate(first + (to - 1), first + (from - 1), first + from);
}

void FormModel::replaceCommand(int slot, const QString &caption, const QString &priority,
                               const QString &ctype)
{
    // An empty caption would free a slot in the middle and break the packing, and a free slot has
    // no command to replace.
    if (selectedItem() || caption.isEmpty() || slot < 1 || slot > CommandSlotCount ||
        m_commands.at(static_cast<size_t>(slot - 1)).isFree())
        return;
    m_commands.at(static_cast<size_t>(slot - 1)) = FormCommand{caption, priority, ctype};
}

void FormModel::setCommands(const Commands &commands)
{
    m_commands = commands;
    // Restores the packing whatever order is passed in: A, free, B becomes A, B, free, with the
    // used commands in their given order.
    std::stable_partition(m_commands.begin(), m_commands.end(),
                          [](const FormCommand &command) { return !command.isFree(); });
}

FormCommand FormModel::findCommand(const QString &caption) const
{
    const int slot = indexOfCommand(caption);
    if (slot == NoCommandIndex)
        return FormCommand{NoCommandCaption, QString(), QString()};
    return command(slot);
}

// The first match wins when captions repeat. An empty caption finds the first free slot, which is
// how storeCommand picks its place.
int FormModel::indexOfCommand(const QString &caption) const
{
    for (int slot = 1; slot <= CommandSlotCount; ++slot) {
        if (command(slot).caption == caption)
            return slot;
    }
    return NoCommandIndex;
}

QStringList FormModel::lines() const
{
    QStringList lines;
    lines.reserve(itemCount() + 2 + CommandSlotCount);
    lines.append(FormFile::HeaderLine);
    for (const FormItem &item : m_items.items())
        lines.append(FormFile::itemLine(item));
    lines.append(FormFile::formLine({m_formName, m_formLabel, m_tickerText}));
    // Free slots are written too; read back, their empty captions leave the slot free.
    for (const FormCommand &command : m_commands)
        lines.append(FormFile::commandLine(command));
    return lines;
}

QString FormModel::selectedItemLine() const
{
    const FormItem *item = selectedItem();
    return item ? FormFile::itemLine(*item) : QString();
}

void FormModel::readLine(const QString &text)
{
    if (FormFile::isObjectLine(text)) {
        // Must come before the branches: storeCommand ignores commands while an item is selected,
        // so those following an item line would be lost. It also leaves a newly read item as the
        // only selected one.
        m_items.unselectAll();
        const QString type = FormFile::lineType(text);
        if (const ItemTypeDescriptor *itemType = ItemTypes::find(type)) {
            FormItem item = FormFile::readItem(*itemType, text);
            // The name is settled before the item is appended, so that it is compared with the
            // earlier items only.
            item.name = readName(type, keyValue(text, u"Name:"));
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
}
