#include "toolwindows/PropertyGrid.h"

#include "toolwindows/FlagsEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

enum Column { CaptionColumn, ValueColumn };
enum Role { ChoicesRole = Qt::UserRole, ListOnlyRole, FlagsRole };

// The longest text an editor takes: 255 characters, or the whole value when
// one from a file or the clipboard is longer, so that editing never shortens it.
int editorLimit(const QString &value)
{
    return qMax<int>(PropertyGrid::MaxTypedLength, value.size());
}

} // namespace

// Edits the value column with a line or a drop-down of the row's choices.
class PropertyValueDelegate : public QStyledItemDelegate {
public:
    explicit PropertyValueDelegate(PropertyGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        if (index.column() != ValueColumn)
            return nullptr;
        QWidget *editor = valueEditor(parent, index);
        m_grid->m_openEditor = editor;
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString value = index.data(Qt::EditRole).toString();
        if (auto *flags = qobject_cast<FlagsEditor *>(editor)) {
            flags->setValue(value);
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setMaxLength(editorLimit(value));
            line->setText(value);
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            if (combo->isEditable()) {
                combo->lineEdit()->setMaxLength(editorLimit(value));
                combo->setEditText(value);
            } else {
                combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
            }
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        if (auto *flags = qobject_cast<FlagsEditor *>(editor)) {
            m_grid->commitValue(index.row(), flags->value());
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            m_grid->commitValue(index.row(), line->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // A list-only value that is none of the choices stays until one is picked.
            if (combo->isEditable() || combo->currentIndex() >= 0)
                m_grid->commitValue(index.row(), combo->currentText());
        }
    }

private:
    QWidget *valueEditor(QWidget *parent, const QModelIndex &index) const
    {
        const QStringList choices = index.data(ChoicesRole).toStringList();
        if (choices.isEmpty()) {
            auto *line = new QLineEdit(parent);
            line->setFrame(false);
            return line;
        }
        const QStringList flags = index.data(FlagsRole).toStringList();
        if (!flags.isEmpty()) {
            auto *editor = new FlagsEditor(choices, flags, parent);
            connect(editor, &FlagsEditor::valueChosen, this,
                    [this, editor] { emit const_cast<PropertyValueDelegate *>(this)->commitData(editor); });
            return editor;
        }
        auto *combo = new QComboBox(parent);
        combo->setEditable(!index.data(ListOnlyRole).toBool());
        combo->addItems(choices);
        // The column is narrow; the drop-down shows the choices whole.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
        // Picking a choice commits it at once.
        connect(combo, &QComboBox::activated, this,
                [this, combo] { emit const_cast<PropertyValueDelegate *>(this)->commitData(combo); });
        return combo;
    }

    PropertyGrid *m_grid;
};

PropertyGrid::PropertyGrid(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("propertyGrid"));
    setColumnCount(2);
    setHeaderLabels({tr("Property"), tr("Value")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    // The value column takes the rest of the width, however narrow the window.
    setColumnWidth(CaptionColumn, 80);
    // (A stretched last section would never shrink below its default width.)
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    header()->setMinimumSectionSize(fontMetrics().horizontalAdvance(tr("Value")) + 12);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(new PropertyValueDelegate(this));
}

void PropertyGrid::addRow(const PropertyRow &row, const QString &value)
{
    auto *item = new QTreeWidgetItem({row.caption, value});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setData(ValueColumn, ChoicesRole, row.choices);
    item->setData(ValueColumn, ListOnlyRole, row.listOnly && !row.choices.isEmpty());
    item->setData(ValueColumn, FlagsRole, row.choices.isEmpty() ? QStringList() : row.flags);
    item->setToolTip(ValueColumn, value);
    addTopLevelItem(item);
}

PropertyRow PropertyGrid::row(int index) const
{
    const QTreeWidgetItem *item = topLevelItem(index);
    return {item->text(CaptionColumn), item->data(ValueColumn, ChoicesRole).toStringList(),
            item->data(ValueColumn, ListOnlyRole).toBool(),
            item->data(ValueColumn, FlagsRole).toStringList()};
}

QString PropertyGrid::value(int index) const
{
    return topLevelItem(index)->text(ValueColumn);
}

int PropertyGrid::rowOf(const QString &caption) const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (topLevelItem(i)->text(CaptionColumn) == caption)
            return i;
    }
    return -1;
}

void PropertyGrid::setValue(int index, const QString &value)
{
    QTreeWidgetItem *item = topLevelItem(index);
    item->setText(ValueColumn, value);
    item->setToolTip(ValueColumn, value);
}

void PropertyGrid::commitOpenEditor()
{
    if (m_openEditor)
        commitData(m_openEditor);
}

void PropertyGrid::commitValue(int index, const QString &newValue)
{
    QTreeWidgetItem *item = topLevelItem(index);
    if (!item || newValue == item->text(ValueColumn))
        return;
    const QString oldValue = item->text(ValueColumn);
    // The row takes the value first: a message shown while the change is handled
    // takes the focus from the editor, which commits again and must find nothing new.
    setValue(index, newValue);
    emit rowEdited(item->text(CaptionColumn), oldValue, newValue);
}
