#pragma once

#include "designer/model/ItemTypes.h"

#include <QObject>

#include <functional>

class CommandsPage;
class Dialogs;
class FormDocument;
class FormModel;
class PropertyGrid;
class QCheckBox;
class QComboBox;
class QStackedWidget;

// What the property sheet does: it fills the grid, the item chooser, the
// second tab and the listener box for the selected object of the form, and
// writes the user's edits back. It follows the document: a new selection
// fills it as a press on the preview does, changed items refresh the chooser.
// Filling never writes to the form.
class PropertySheet : public QObject {
    Q_OBJECT

public:
    // The widgets of the properties window the sheet works on.
    struct Views {
        QComboBox *chooser;
        PropertyGrid *grid;
        QStackedWidget *secondTab; // shows the commands page or the listener page
        QWidget *listenerPage;
        QCheckBox *listenerBox;
        CommandsPage *commands;
    };

    PropertySheet(FormDocument &document, Dialogs &dialogs, const Views &views, QObject *parent = nullptr);

    // Returns the palette to its pointer tool; run after each fill.
    void setPaletteReset(std::function<void()> reset) { m_paletteReset = std::move(reset); }
    // The project's picture names, offered for an image item after a click.
    void setImageNames(std::function<QStringList()> names) { m_imageNames = std::move(names); }

    // The user chose an entry in the item chooser.
    void chooserActivated();
    // The user committed a new value in a row of the grid.
    void applyEditedValue(const QString &caption, const QString &oldValue, const QString &newValue);
    // Lists every item and the form in the chooser and shows the selected one.
    void refreshChooser();
    // Empties the grid and the chooser.
    void clear();

private:
    const FormModel &form() const;
    // Fills the sheet for the selection as after a press on the preview.
    void clickRefill();
    void fillRows(SheetFill fill);
    void setChooserEntries(const QStringList &names);
    void chooseEntry(const QString &text);
    void listenerBoxClicked(bool checked);
    void restoreRow(const QString &caption, const QString &value);
    // Whether the selected item may take the name: the one it keeps when the
    // form is opened again. Tells the user why not.
    bool acceptsItemName(const QString &name);

    FormDocument &m_document;
    bool m_choosing = false; // the chooser is setting the selection and fills the sheet itself
    Dialogs &m_dialogs;
    Views m_views;
    QStringList m_chooserEntries; // as shown, sorted
    std::function<void()> m_paletteReset;
    std::function<QStringList()> m_imageNames;
};
