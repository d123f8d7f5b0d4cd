#include "mainwindow/FormEditing.h"

#include "designer/document/FormDocument.h"
#include "toolwindows/ControlsPalette.h"
#include "toolwindows/FormValueCheck.h"
#include "widgets/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>

FormEditing::FormEditing(FormDocument &document, Dialogs &dialogs, ControlsPalette &palette, QWidget *parent)
    : m_document(document), m_dialogs(dialogs), m_palette(palette), m_parent(parent)
{
}

void FormEditing::press(int x, int y)
{
    if (!m_document.isEditable())
        return;
    // The pointer tool selects with the form as the fallback; an item tool inserts.
    const QString tool = m_palette.selectedTool();
    if (tool == FormModel::SelectAction)
        m_document.selectAt(x, y);
    else
        m_document.insertItem(tool);
}

void FormEditing::copy()
{
    // Copying the form itself places nothing on the clipboard.
    if (m_document.model().isFormSelected())
        return;
    const QString line = m_document.model().selectedItemLine();
    if (!line.isEmpty())
        QGuiApplication::clipboard()->setText(line);
}

void FormEditing::paste()
{
    // Only the first line counts: a line break inside a value would end up in
    // the form and break its file.
    const QString text = QGuiApplication::clipboard()->text();
    const QString line = text.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0);
    if (FormValueCheck::acceptsLine(m_dialogs, m_parent, line))
        m_document.paste(line);
}

void FormEditing::deleteSelected()
{
    if (!m_document.model().isFormSelected())
        m_document.deleteSelected();
}

void FormEditing::cut()
{
    copy();
    deleteSelected();
}
