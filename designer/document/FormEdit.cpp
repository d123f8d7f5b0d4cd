/*
 * Works out how two states of a form differ and keeps both sides of that difference, so it can be
 * taken back or made again. between() strips the items shared at either end and stores the run
 * left over; commands and form properties are stored whole, as before and after pairs. apply()
 * writes one side into a model that must be in the state of the other, because the item positions
 * count from there. The byte sums serve the memory limit of the history.
 */
#include "designer/document/FormEdit.h"

#include <algorithm>

namespace {

qsizetype bytesOf(const QString &text)
{
    return text.size() * qsizetype(sizeof(QChar));
}

// An estimate: texts shared with the model or with other edits are counted in full each time.
qsizetype bytesOf(const std::vector<FormItem> &items)
{
    qsizetype bytes = 0;
    for (const FormItem &item : items) {
        bytes += qsizetype(sizeof(FormItem));
        for (QString FormItem::*text : FormItemTexts)
            bytes += bytesOf(item.*text);
    }
    return bytes;
}

qsizetype bytesOf(const FormModel::Commands &commands)
{
    qsizetype bytes = qsizetype(sizeof(commands));
    for (const FormCommand &command : commands)
        bytes += bytesOf(command.caption) + bytesOf(command.priority) + bytesOf(command.ctype);
    return bytes;
}

// The items from `first` to `last` as an edit keeps them: where they are drawn
// and whether they are selected belong to the moment, not to the form.
std::vector<FormItem> kept(std::vector<FormItem>::const_iterator first,
                           std::vector<FormItem>::const_iterator last)
{
    std::vector<FormItem> items(first, last);
    for (FormItem &item : items) {
        item.top = 0;
        item.bottom = 0;
        item.selected = false;
    }
    return items;
}

} // namespace

FormContent FormContent::of(const FormModel &model)
{
    // The texts are shared with the model until either side changes them.
    return FormContent{model.items().items(), model.commands(), model.formName(), model.formLabel(),
                       model.tickerText()};
}

FormEdit FormEdit::between(const FormContent &before, const FormModel &after)
{
    FormEdit edit;
    const std::vector<FormItem> &old = before.items;
    const std::vector<FormItem> &now = after.items().items();
    // Edits change one run of items: an insertion, a deletion, a property, a
    // move. Everything before and after that run is shared by both forms.
    const size_t shorter = std::min(old.size(), now.size());
    // Moving B behind C turns A B C D into A C B D: one item is the same at each end, so the edit
    // keeps B C as removed and C B as inserted, from index 1.
    size_t same = 0;
    while (same < shorter && sameContent(old[same], now[same]))
        ++same;
    size_t sameAtEnd = 0;
    // The bound keeps the two shared runs from overlapping. When A A becomes A, the front run
    // takes the one item left and the end run stays 0, so a single A is removed at index 1.
    while (sameAtEnd < shorter - same &&
           sameContent(old[old.size() - 1 - sameAtEnd], now[now.size() - 1 - sameAtEnd]))
        ++sameAtEnd;
    if (same != old.size() || same != now.size()) {
        edit.m_itemsChanged = true;
        edit.m_first = int(same);
        edit.m_removed = kept(old.cbegin() + same, old.cend() - sameAtEnd);
        edit.m_inserted = kept(now.cbegin() + same, now.cend() - sameAtEnd);
        edit.m_bytes += bytesOf(edit.m_removed) + bytesOf(edit.m_inserted);
    }
    if (before.commands != after.commands()) {
        edit.m_commands.emplace(before.commands, after.commands());
        edit.m_bytes += bytesOf(before.commands) + bytesOf(after.commands());
    }
    const FormProperties oldProperties{before.name, before.label, before.tickerText};
    const FormProperties newProperties{after.formName(), after.formLabel(), after.tickerText()};
    if (!(oldProperties == newProperties)) {
        edit.m_formProperties.emplace(oldProperties, newProperties);
        for (const FormProperties &properties : {oldProperties, newProperties})
            edit.m_bytes +=
                bytesOf(properties.name) + bytesOf(properties.label) + bytesOf(properties.tickerText);
    }
    return edit;
}

void FormEdit::setDescription(Description description)
{
    // Adds the new texts and takes off the old, so a second call does not count twice. Once the
    // edit is in the history its size must stay the same, as the history subtracts bytes() again
    // when it drops the edit.
    m_bytes += bytesOf(description.text) + bytesOf(description.selectedBefore) +
               bytesOf(description.selectedAfter) - bytesOf(m_description.text) -
               bytesOf(m_description.selectedBefore) - bytesOf(m_description.selectedAfter);
    m_description = std::move(description);
}

void FormEdit::undo(FormModel &model) const
{
    apply(model, Before);
}

void FormEdit::redo(FormModel &model) const
{
    apply(model, After);
}

void FormEdit::apply(FormModel &model, Side side) const
{
    const bool before = side == Before;
    if (m_itemsChanged) {
        // The run now in the model gives way to the other side's. Undoing an insertion replaces
        // one item with none; undoing a deletion replaces none with those removed.
        const std::vector<FormItem> &gone = before ? m_inserted : m_removed;
        model.replaceItems(m_first, int(gone.size()), before ? m_removed : m_inserted);
    }
    if (m_commands)
        model.setCommands(before ? m_commands->first : m_commands->second);
    if (m_formProperties) {
        const FormProperties &properties = before ? m_formProperties->first : m_formProperties->second;
        model.setFormName(properties.name);
        model.setFormLabel(properties.label);
        model.setTickerText(properties.tickerText);
    }
}
