#pragma once

#include "toolwindows/ToolWindow.h"

class QComboBox;
class QTabWidget;

// The properties window: an item chooser above the tabs "Properties" (the
// property sheet) and "Commands" (the form's commands or an item's listener).
class TForm2 : public ToolWindow {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    QComboBox *itemChooser() const { return m_itemChooser; }
    QTabWidget *tabs() const { return m_tabs; }

    // Empties the property sheet and the item chooser (no form is shown).
    void clearSheet();
    // Empties the commands list and shows the "Properties" tab, before a form opens.
    void prepareForFormOpen();
    // Unticks the "ItemStateListener" box (a form is being read).
    void uncheckListenerBox();

private:
    QComboBox *m_itemChooser;
    QTabWidget *m_tabs;
};
