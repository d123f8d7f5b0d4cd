#include "mainwindow/FormEditing.h"

#include "designer/model/FormModel.h"
#include "mainwindow/FormHistory.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/PropertiesWindow.h"
#include "toolwindows/PropertySheet.h"
#include "widgets/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

FormEditing::FormEditing(FormModel &designer, FormHistory &history, Dialogs &dialogs,
                         PropertiesWindow &properties, ControlsPalette &palette, QWidget *parent)
    : m_designer(designer), m_history(history), m_dialogs(dialogs), m_properties(properties),
      m_palette(palette), m_parent(parent)
{
}

void FormEditing::press(int x, int y)
{
    if (!m_designer.isEnabled()) {
        m_dialogs.information(m_parent, QStringLiteral("Information"), QStringLiteral("No active project."));
        return;
    }
    // The pointer tool selects with the form as the fallback; an item tool inserts.
    const QString tool = m_palette.selectedTool();
    m_designer.setAction(tool);
    m_designer.setFormSelected(tool == FormModel::SelectAction);
    m_designer.applyAction(x, y);
    // Selecting changes nothing; it need not take a copy of the form.
    if (tool != FormModel::SelectAction)
        m_history.recordChange();
    m_properties.sheet()->clickRefill();
}

void FormEditing::copy()
{
    // Copying the form itself places nothing on the clipboard.
    if (m_designer.isFormSelected())
        return;
    const QString line = m_designer.selectedItemLine();
    if (!line.isEmpty())
        QGuiApplication::clipboard()->setText(line);
}

void FormEditing::paste()
{
    // Only the first line counts: a line break inside a value would end up in
    // the form and break its file.
    const QString text = QGuiApplication::clipboard()->text();
    m_designer.readLine(text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0));
    m_history.recordChange();
}

void FormEditing::deleteSelected()
{
    if (m_designer.isFormSelected())
        return;
    m_designer.deleteSelected();
    m_history.recordChange();
    m_properties.sheet()->chooseForm();
}

void FormEditing::cut()
{
    copy();
    deleteSelected();
}
