#pragma once

#include "designer/model/MIDPTypes.h"
#include "designer/model/SpeicherListe.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>

struct ItemTypeFields;

// The model of the one open form: its items, its 32 command slots and its own
// properties, with every operation the rest of the program performs on them.
// It knows nothing of widgets; a change is announced through the repaint hook.
class FormModel {
public:
    static constexpr int CommandSlotCount = 32;
    static constexpr int InitialWidth = 217;
    static constexpr int InitialHeight = 273;
    // What FindCommand and IndexOfCommand give for a caption no slot has.
    static const QString NoCommandCaption;
    static constexpr int NoCommandIndex = CommandSlotCount + 1;
    static const QString SelectAction;

    using SelectionChangedHandler = std::function<void(const QString &name, const QString &typ)>;

    FormModel();
    virtual ~FormModel() = default;
    FormModel(const FormModel &) = delete;
    FormModel &operator=(const FormModel &) = delete;

    void setRepaintHook(std::function<void()> hook) { m_repaintHook = std::move(hook); }
    void setSelectionChangedHandler(SelectionChangedHandler handler)
    {
        m_onSelectionChanged = std::move(handler);
    }

    // Form properties.
    const QString &FormName() const { return m_formName; }
    void SetFormName(const QString &name);
    const QString &FormLabel() const { return m_formLabel; }
    void SetFormLabel(const QString &label);
    const QString &TickerText() const { return m_tickerText; }
    void SetTickerText(const QString &text);
    bool FormSelected() const { return m_formSelected; }
    void SetFormSelected(bool selected);
    const QString &Action() const { return m_action; }
    void SetAction(const QString &action) { m_action = action; }
    const QString &ProjectPath() const { return m_projectPath; }
    void SetProjectPath(const QString &path);
    // A flag kept for the main window; it does not disable anything here.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // The designer's height: painting raises it for long forms, ClearForm resets it.
    int DesignerHeight() const { return m_designerHeight; }
    void SetDesignerHeight(int height) { m_designerHeight = height; }

    // Items.
    const SpeicherListe &Items() const { return m_items; }
    int CountItems() const { return m_items.size(); }
    // Throws std::out_of_range for an index outside the list.
    TMIDPComponent CopyItem(int index) const;
    QStringList GetItemNames() const;
    void UnselectAll();
    // The last selected item in list order, or null.
    const TMIDPComponent *SelectedItem() const;
    void GetSelectedName(QString &out) const;
    void GetSelectedType(QString &out) const;
    void GetSelectedProperty(const QString &name, QString &out) const;
    void SetSelectedProperty(const QString &name, const QString &value);
    void SelectByName(const QString &name);
    void ApplyAction(int x, int y);
    void DeleteSelected();
    void ClearForm();
    QString UniqueName(const QString &base) const;

    // Commands; slots are numbered 1 to 32.
    const TCommand &Command(int slot) const { return m_commands.at(static_cast<size_t>(slot - 1)); }
    void AddCommand(const QString &caption, const QString &priority, const QString &ctype);
    void ListCommands(QStringList &list) const;
    void DeleteCommand(const QString &caption);
    TCommand FindCommand(const QString &caption) const;
    int IndexOfCommand(const QString &caption) const;
    // Puts a command into a used slot in place of the one there, only while no
    // item is selected: a change that cannot be stored after the others when
    // all slots are used.
    void ReplaceCommand(int slot, const QString &caption, const QString &priority, const QString &ctype);

    // Form file lines.
    void WriteForm(QStringList &lines) const;
    void ReadFormLine(const QString &text);
    // The line the file writer gives the last selected item; empty when none.
    QString SelectedItemLine() const;

    // Used by painting and dragging, which own these parts of the item state.
    void SetItemExtent(int index, int top, int bottom) { m_items.setExtent(index, top, bottom); }
    void MoveItem(int from, int to);

private:
    // Every change ends with one repaint request, however many parts it changed.
    void requestRepaint() const;
    void storeCommand(const TCommand &command);
    static TMIDPComponent newItem(const ItemTypeFields &type);
    void notifySelectionChanged(const TMIDPComponent &item) const;

    SpeicherListe m_items;
    std::array<TCommand, CommandSlotCount> m_commands;
    QString m_formName;
    QString m_formLabel;
    QString m_tickerText;
    bool m_formSelected = true;
    QString m_action;
    QString m_projectPath;
    bool m_enabled = false;
    int m_designerHeight = InitialHeight;

    // For each base name, a number n such that base1 .. base(n-1) are all taken.
    // Valid while no name has left the list since it was recorded.
    mutable QHash<QString, int> m_uniqueNameHints;
    mutable quint64 m_hintsRemovalCount = 0;

    std::function<void()> m_repaintHook;
    SelectionChangedHandler m_onSelectionChanged;
};
