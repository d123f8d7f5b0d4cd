#pragma once

#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

// One row of the grid. Its caption is also the property name under which its
// value is read from and written to the form.
struct PropertyRow {
    QString caption;
    QStringList choices;   // offered in a drop-down; empty for a text row
    bool listOnly = false; // the value can only be picked from the choices
    // Names that may follow the picked choice, joined by " | "; a row with
    // flags is edited by a FlagsEditor.
    QStringList flags = {};
};

// The property grid: two columns, "Property" and "Value". A value is edited in
// place with a line (at most 255 characters typed), a drop-down of choices,
// open to typing or list-only, or a choice with flags (FlagsEditor). Values set in code are not reported;
// only a value the user commits is, through rowEdited.
class PropertyGrid : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr int MaxTypedLength = 255;

    explicit PropertyGrid(QWidget *parent = nullptr);

    void addRow(const PropertyRow &row, const QString &value);
    int rowCount() const { return topLevelItemCount(); }
    PropertyRow row(int index) const;
    QString value(int index) const;
    // Index of the first row with that caption, -1 when there is none.
    int rowOf(const QString &caption) const;
    void setValue(int index, const QString &value);
    // Commits the value in an open editor as if it lost the focus; the editor
    // stays open. Nothing happens when no editor is open.
    void commitOpenEditor();

signals:
    void rowEdited(const QString &caption, const QString &oldValue, const QString &newValue);

private:
    friend class PropertyValueDelegate;
    // Called by the editor when the user commits a value.
    void commitValue(int index, const QString &newValue);

    QPointer<QWidget> m_openEditor;
};
