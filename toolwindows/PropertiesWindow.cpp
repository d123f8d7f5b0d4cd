/*
 * Builds the item chooser and the two tabs, then hands the widgets to a PropertySheet, which fills
 * them and writes edits back. The second tab is a stack of two pages, one for commands and one for
 * the listener box; the sheet picks the page, while this class only switches tabs. The remaining
 * methods reset parts of the window for their callers.
 */
#include "toolwindows/PropertiesWindow.h"

#include "designer/document/FormDocument.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/PropertyGrid.h"
#include "toolwindows/PropertySheet.h"
#include "widgets/HelpRequest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProxyStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tabs with less room beside their captions, so that both fit side by side in
// the narrow dock column without eliding or scrolling.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Caps the style's own spacing at 12 pixels: 20 becomes 12, while 8 stays 8.
        if (metric == PM_TabBarTabHSpace)
            return qMin(QProxyStyle::pixelMetric(metric, option, widget), 12);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

PropertiesWindow::PropertiesWindow(FormDocument &document, Dialogs &dialogs, QWidget *parent)
    : ToolWindow(QStringLiteral("propertiesWindow"), tr("Properties"), parent), m_itemChooser(new QComboBox),
      m_tabs(new QTabWidget), m_grid(new PropertyGrid), m_secondTab(new QStackedWidget),
      m_commandsPage(new CommandsPage(document, dialogs)),
      m_listenerBox(new QCheckBox(QStringLiteral("ItemStateListener")))
{
    // F1 here opens the page that explains the window.
    setHelpPage(this, QStringLiteral("designer.html#form"));
    m_itemChooser->setObjectName(QStringLiteral("itemChooser"));
    m_itemChooser->setEditable(false);

    auto *listenerPage = new QWidget;
    listenerPage->setObjectName(QStringLiteral("listenerPage"));
    m_listenerBox->setObjectName(QStringLiteral("listenerBox"));
    auto *listenerLayout = new QVBoxLayout(listenerPage);
    listenerLayout->addWidget(m_listenerBox);
    // The stretch takes the spare height, so the check box stays at the top.
    listenerLayout->addStretch(1);
    m_secondTab->setObjectName(QStringLiteral("secondTabStack"));
    m_secondTab->addWidget(m_commandsPage);
    m_secondTab->addWidget(listenerPage);

    m_tabs->setObjectName(QStringLiteral("propertyTabs"));
    m_tabs->addTab(m_grid, tr("Properties"));
    m_tabs->addTab(m_secondTab, tr("Commands"));
    m_tabs->setCurrentIndex(0);
    // setStyle does not take ownership, so the tab widget is made the parent and deletes the style
    // along with itself.
    auto *tabStyle = new CompactTabStyle;
    tabStyle->setParent(m_tabs);
    m_tabs->tabBar()->setStyle(tabStyle);
    // Should the captions not fit, the column grows rather than hiding them.
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(false);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_itemChooser);
    layout->addWidget(m_tabs, 1);
    setWidget(content);

    // Comes last because the sheet connects to these widgets in its constructor and so needs them
    // to exist.
    m_sheet = new PropertySheet(
        document, dialogs, {m_itemChooser, m_grid, m_secondTab, listenerPage, m_listenerBox, m_commandsPage},
        this);
    // Brings the tab to the front only; the stack keeps showing the page the sheet chose.
    connect(&document, &FormDocument::commandsShowRequested, m_tabs,
            [this] { m_tabs->setCurrentWidget(m_secondTab); });
}

void PropertiesWindow::clearSheet()
{
    m_sheet->clear();
}

void PropertiesWindow::prepareForFormOpen()
{
    m_commandsPage->clearCommands();
    m_tabs->setCurrentIndex(0);
}

void PropertiesWindow::uncheckListenerBox()
{
    // setChecked emits no clicked signal, the one the sheet listens to, so this does not write a
    // listener value to the form.
    m_listenerBox->setChecked(false);
}
