#pragma once

class Dialogs;
class FormHistory;
class FormModel;
class QWidget;
class PropertiesWindow;
class ControlsPalette;

// What the main window does to the open form by mouse and "Edit" menu: a press
// on the preview inserts or selects an item, and the clipboard commands copy,
// paste, delete and cut the selected item. Each change is recorded in the
// form's history.
class FormEditing {
public:
    FormEditing(FormModel &designer, FormHistory &history, Dialogs &dialogs, PropertiesWindow &properties,
                ControlsPalette &palette, QWidget *parent);

    // A press at y on the preview: the palette's tool is applied and every view
    // of the selection is brought up to date. Refused while no project is open.
    void press(int x, int y);

    // The selected item as one form file line on the clipboard.
    void copy();
    // The clipboard's first line read as a form file line.
    void paste();
    // Removes the selected item; the form becomes the selection.
    void deleteSelected();
    void cut();

private:
    FormModel &m_designer;
    FormHistory &m_history;
    Dialogs &m_dialogs;
    PropertiesWindow &m_properties;
    ControlsPalette &m_palette;
    QWidget *m_parent;
};
