#pragma once

#include "toolwindows/ToolWindow.h"

class CommandsPage;
class Dialogs;
class FormDocument;
class PropertyGrid;
class PropertySheet;
class QCheckBox;
class QComboBox;
class QStackedWidget;
class QTabWidget;

// The properties window: an item chooser above the tabs "Properties" (the
// property sheet) and "Commands" (the form's commands or an item's listener).
class PropertiesWindow : public ToolWindow {
    Q_OBJECT

public:
    PropertiesWindow(FormDocument &document, Dialogs &dialogs, QWidget *parent = nullptr);

    QComboBox *itemChooser() const { return m_itemChooser; }
    QTabWidget *tabs() const { return m_tabs; }
    PropertyGrid *grid() const { return m_grid; }
    CommandsPage *commandsPage() const { return m_commandsPage; }
    QCheckBox *listenerBox() const { return m_listenerBox; }
    PropertySheet *sheet() const { return m_sheet; }

    // Empties the grid and the item chooser (a project was created or closed).
    void clearSheet();
    // Empties the commands list and shows the "Properties" tab (a form is opened).
    void prepareForFormOpen();
    void uncheckListenerBox();

private:
    QComboBox *m_itemChooser;
    QTabWidget *m_tabs;
    PropertyGrid *m_grid;
    QStackedWidget *m_secondTab;
    CommandsPage *m_commandsPage;
    QCheckBox *m_listenerBox;
    PropertySheet *m_sheet;
};
