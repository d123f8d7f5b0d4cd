#pragma once

#include <QList>
#include <QStringList>

// Which rows the property sheet shows for each kind of object, in which order,
// with which choices. A row's caption is also the property name under which
// its value is read from and written to the form.
struct PropertyRow {
    QString caption;
    QStringList choices;   // offered in a drop-down; empty for a text row
    bool listOnly = false; // the value can only be picked from the choices
};

// The sheet is filled after a click on the preview and after a choice in the
// item chooser; the two fills differ for image items.
enum class SheetFill { Click, Chooser };

namespace PropertyVocabulary {

QList<PropertyRow> formRows();
// Empty for a name that is no item type. `imageNames` are the project's
// pictures, offered for "Image" after a click.
QList<PropertyRow> itemRows(const QString &type, SheetFill fill, const QStringList &imageNames);

// Items of these types carry the listener flag and may take commands.
bool hasListener(const QString &type);

} // namespace PropertyVocabulary
