#pragma once

#include "designer/model/ItemTypes.h"

#include <QObject>

#include <functional>

class CommandsPage;
class Dialogs;
class FormModel;
class PropertyGrid;
class QCheckBox;
class QComboBox;
class QStackedWidget;

// What the property sheet does: it fills the grid, the item chooser, the
// second tab and the listener box for the selected object of the form, and
// writes the user's edits back. Filling never writes to the form.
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

    PropertySheet(FormModel &designer, Dialogs &dialogs, const Views &views, QObject *parent = nullptr);

    // Returns the palette to its pointer tool; run after each fill.
    void setPaletteReset(std::function<void()> reset) { m_paletteReset = std::move(reset); }
    // The project's picture names, offered for an image item after a click.
    void setImageNames(std::function<QStringList()> names) { m_imageNames = std::move(names); }

    // The sheet's part of a press on the preview, after the designer applied it.
    void clickRefill();
    // The user chose an entry in the item chooser.
    void chooserActivated();
    // The user committed a new value in a row of the grid.
    void applyEditedValue(const QString &caption, const QString &oldValue, const QString &newValue);
    // Lists every item and the form in the chooser and shows the selected one.
    void refreshChooser();
    // Chooses the form's entry in the chooser as the user would.
    void chooseForm();
    // Empties the grid and the chooser.
    void clear();

signals:
    // The user changed the form here or on the commands page.
    void formChanged();

private:
    void fillRows(SheetFill fill);
    void setChooserEntries(const QStringList &names);
    void chooseEntry(const QString &text);
    void listenerBoxClicked(bool checked);
    void restoreRow(const QString &caption, const QString &value);

    FormModel &m_designer;
    Dialogs &m_dialogs;
    Views m_views;
    QStringList m_chooserEntries; // as shown, sorted
    std::function<void()> m_paletteReset;
    std::function<QStringList()> m_imageNames;
};
