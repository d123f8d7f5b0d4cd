#pragma once

#include "designer/model/FormItem.h"
#include "designer/model/ItemList.h"
#include "designer/model/ItemTypes.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <vector>

// The model of the one open form: its items, its 32 command slots and its own
// properties, with every operation the rest of the program performs on them.
// It knows nothing of widgets and announces nothing: the form document that
// owns it records and announces each change.
class FormModel {
public:
    static constexpr int CommandSlotCount = 32;
    static constexpr int InitialWidth = 217;
    static constexpr int InitialHeight = 273;
    // What findCommand and indexOfCommand give for a caption no slot has.
    static const QString NoCommandCaption;
    static constexpr int NoCommandIndex = CommandSlotCount + 1;
    static const QString SelectAction;

    using Commands = std::array<FormCommand, CommandSlotCount>;

    FormModel();
    virtual ~FormModel() = default;
    FormModel(const FormModel &) = delete;
    FormModel &operator=(const FormModel &) = delete;

    // Form properties.
    const QString &formName() const { return m_formName; }
    void setFormName(const QString &name);
    const QString &formLabel() const { return m_formLabel; }
    void setFormLabel(const QString &label);
    const QString &tickerText() const { return m_tickerText; }
    void setTickerText(const QString &text);
    bool isFormSelected() const { return m_formSelected; }
    void setFormSelected(bool selected);
    const QString &action() const { return m_action; }
    void setAction(const QString &action) { m_action = action; }
    const QString &projectPath() const { return m_projectPath; }
    void setProjectPath(const QString &path);

    // The designer's height: painting raises it for long forms, clearForm resets it.
    int designerHeight() const { return m_designerHeight; }
    void setDesignerHeight(int height) { m_designerHeight = height; }

    // Items.
    const ItemList &items() const { return m_items; }
    int itemCount() const { return m_items.size(); }
    // Throws std::out_of_range for an index outside the list.
    FormItem copyItem(int index) const;
    QStringList itemNames() const;
    void unselectAll();
    // The last selected item in list order, or null.
    const FormItem *selectedItem() const;
    // Empty while no item is selected.
    QString selectedName() const;
    QString selectedType() const;
    // Empty while no item is selected or for a name no field has.
    QString selectedProperty(const QString &name) const;
    void setSelectedProperty(const QString &name, const QString &value);
    void selectByName(const QString &name);
    void applyAction(int x, int y);
    void deleteSelected();
    void clearForm();
    QString uniqueName(const QString &base) const;
    // The names an item read from a form file keeps: identifiers
    // (formrules::isItemName) that no earlier item has. The selected item may
    // take a name only by this rule too, so that it keeps it when the form is
    // opened again.
    static bool isItemName(const QString &name);
    // Whether an item besides the selection has the name, or several items
    // are selected, which would share it.
    bool isNameTakenForSelection(const QString &name) const;

    // Commands; slots are numbered 1 to 32.
    const FormCommand &command(int slot) const { return m_commands.at(static_cast<size_t>(slot - 1)); }
    const Commands &commands() const { return m_commands; }
    // Used slots that follow a free one move up: listing and scripts stop at
    // the first free slot.
    void setCommands(const Commands &commands);
    void addCommand(const QString &caption, const QString &priority, const QString &ctype);
    // The captions of the used slots; none while an item is selected.
    QStringList commandCaptions() const;
    void deleteCommand(const QString &caption);
    // Frees a used slot; the later commands move up by one.
    void removeCommand(int slot);
    // Moves the command of a used slot to another used slot, the commands
    // between shifting by one: the order is the order phones fill their
    // soft keys and menus in.
    void moveCommand(int from, int to);
    FormCommand findCommand(const QString &caption) const;
    int indexOfCommand(const QString &caption) const;
    // Puts a command into a used slot in place of the one there, only while no
    // item is selected, so that a changed command keeps its place in the
    // order. An empty caption is refused: it would free the slot and hide
    // every later command.
    void replaceCommand(int slot, const QString &caption, const QString &priority, const QString &ctype);

    // Form file lines.
    QStringList lines() const;
    void readLine(const QString &text);
    // The line the file writer gives the last selected item; empty when none.
    QString selectedItemLine() const;

    // Used by painting and dragging, which own these parts of the item state.
    void setItemExtent(int index, int top, int bottom) { m_items.setExtent(index, top, bottom); }
    void moveItem(int from, int to);
    // Replaces `count` items from `first` on with `items`, names and all, as
    // undoing and redoing an edit do.
    void replaceItems(int first, int count, std::vector<FormItem> items);

private:
    void storeCommand(const FormCommand &command);
    static FormItem newItem(const ItemTypeDescriptor &type);
    // The name a read item keeps: the saved one when it is an identifier no
    // other item has, else a fresh one.
    QString readName(const QString &type, const QString &saved) const;

    ItemList m_items;
    std::array<FormCommand, CommandSlotCount> m_commands;
    QString m_formName;
    QString m_formLabel;
    QString m_tickerText;
    bool m_formSelected = true;
    QString m_action;
    QString m_projectPath;
    int m_designerHeight = InitialHeight;

    // For each base name, a number n such that base1 .. base(n-1) are all taken.
    // Valid while no name has left the list since it was recorded.
    mutable QHash<QString, int> m_uniqueNameHints;
    mutable quint64 m_hintsRemovalCount = 0;
};
