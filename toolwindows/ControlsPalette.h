#pragma once

#include "toolwindows/ToolWindow.h"

class NavigationBar;

// The controls palette: chooses what the next press on the preview does, select
// or insert an item of one of the registered types.
class ControlsPalette : public ToolWindow {
    Q_OBJECT

public:
    // Entry indexes of the "Standard" group: the pointer, then one entry per
    // item type in the order of the registry, named here for code that picks one.
    enum Entry { Pointer, Text, Edit, DateTime, Listbox, Gauge, Image };

    explicit ControlsPalette(QWidget *parent = nullptr);

    // The item type the next press inserts, or "Select" for the pointer tool.
    QString selectedTool() const;
    // Selects "Pointer": the next press selects.
    void resetToPointer();

    NavigationBar *navigationBar() const { return m_bar; }

private:
    void entryClicked(int group, int entry);

    NavigationBar *m_bar;
    int m_standardGroup;
};
