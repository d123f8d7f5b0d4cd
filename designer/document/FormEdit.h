#pragma once

#include "designer/model/FormModel.h"

#include <optional>
#include <utility>
#include <vector>

// What a form holds that an edit can change: its items (names included), its
// command slots and its own properties.
struct FormContent {
    std::vector<FormItem> items;
    FormModel::Commands commands;
    QString name;
    QString label;
    QString tickerText;

    static FormContent of(const FormModel &model);
};

// One undoable edit: the run of items it replaced and, where they changed, the
// command slots and the form's own properties, each as before and after. It
// holds only what changed, and every value exactly as it was, so undoing
// restores the form as it stood, item names included.
class FormEdit {
public:
    // The difference between `before` and the model as it is now; empty when
    // the edit changed nothing.
    static FormEdit between(const FormContent &before, const FormModel &after);

    bool isEmpty() const { return !m_itemsChanged && !m_commands && !m_formProperties; }
    bool changesItems() const { return m_itemsChanged; }
    bool changesFormProperties() const { return m_commands || m_formProperties; }
    bool changesCommands() const { return m_commands.has_value(); }
    // About the memory the edit holds.
    qsizetype bytes() const { return m_bytes; }

    // The edit as the user knows it: its name in the Edit menu ("Rename",
    // "Move item") and the item selected before and after it (empty for the
    // form), which undoing and redoing it select again.
    struct Description {
        QString text;
        QString selectedBefore;
        QString selectedAfter;
    };
    const Description &description() const { return m_description; }
    void setDescription(Description description);

    void undo(FormModel &model) const;
    void redo(FormModel &model) const;

private:
    struct FormProperties {
        QString name;
        QString label;
        QString tickerText;
        bool operator==(const FormProperties &other) const
        {
            return name == other.name && label == other.label && tickerText == other.tickerText;
        }
    };
    enum Side { Before, After };
    void apply(FormModel &model, Side side) const;

    bool m_itemsChanged = false;
    int m_first = 0;
    std::vector<FormItem> m_removed;
    std::vector<FormItem> m_inserted;
    std::optional<std::pair<FormModel::Commands, FormModel::Commands>> m_commands;
    std::optional<std::pair<FormProperties, FormProperties>> m_formProperties;
    Description m_description;
    qsizetype m_bytes = 0;
};
