#pragma once

class ControlsPalette;
class Dialogs;
class FormDocument;
class QWidget;

// What the main window does to the open form by mouse and "Edit" menu: a press
// on the preview inserts or selects an item, and the clipboard commands copy,
// paste, delete and cut the selected item.
class FormEditing {
public:
    FormEditing(FormDocument &document, Dialogs &dialogs, ControlsPalette &palette, QWidget *parent);

    // A press at y on the preview: the palette's tool selects or inserts.
    // Ignored while the form cannot be edited.
    void press(int x, int y);

    // The selected item as one form file line on the clipboard.
    void copy();
    // The clipboard's first line read as a form file line.
    void paste();
    // Removes the selected item; the form becomes the selection.
    void deleteSelected();
    void cut();

private:
    FormDocument &m_document;
    Dialogs &m_dialogs;
    ControlsPalette &m_palette;
    QWidget *m_parent;
};
