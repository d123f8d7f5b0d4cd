#pragma once

#include "formrules/Problem.h"
#include "toolwindows/ToolWindow.h"

#include <QStringList>

#include <functional>

class FormDocument;
class PropertiesWindow;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// What a phone or a build would meet in the open form, as `lumora-cli check`
// finds it, checked again shortly after each edit. Choosing a problem
// selects its item and the property's row in the properties window.
class ProblemsWindow : public ToolWindow {
    Q_OBJECT

public:
    // The list waits this long after the last edit before it checks again,
    // so that typing a value does not check the form at every key.
    static constexpr int RefreshDelayMs = 300;

    ProblemsWindow(FormDocument &document, PropertiesWindow &properties, QWidget *parent = nullptr);

    // The names of the project's pictures, asked at each check.
    void setPictureNames(std::function<QStringList()> pictureNames)
    {
        m_pictureNames = std::move(pictureNames);
    }

    QTreeWidget *list() const { return m_list; }
    // Whether a check waits for the edits to pause.
    bool isRefreshPending() const;

    // Checks the form now and lists what it finds.
    void refresh();
    // Checks the form once the edits pause.
    void refreshSoon();
    // Selects where the problem of that row lies.
    void goToProblem(int row);

private:
    void rowChosen(QTreeWidgetItem *row);

    FormDocument &m_document;
    PropertiesWindow &m_properties;
    QTreeWidget *m_list;
    QTimer *m_refreshTimer;
    std::function<QStringList()> m_pictureNames;
    formrules::Problems m_problems;
};
