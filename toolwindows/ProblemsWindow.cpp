/*
 * Runs the form rules over the open document and lists what they find, one row per problem.
 * Changes of the document only start a timer, whose timeout calls refresh; refresh fills
 * m_problems and then the list in the same order. That shared order is what lets goToProblem take
 * a row number as the index of its problem, so the two must be rebuilt together. Choosing a row
 * selects the item in the document first and then the matching tab and row of the properties
 * window.
 */
#include "toolwindows/ProblemsWindow.h"

#include "designer/document/FormDocument.h"
#include "designer/model/FormRulesView.h"
#include "designer/model/PictureNames.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/PropertiesWindow.h"
#include "toolwindows/PropertyGrid.h"
#include "widgets/HelpRequest.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

enum Column { WhereColumn, ProblemColumn };
// The positions of the pages in the properties window's tab widget; they must follow the order of
// the tabs there.
constexpr int PropertiesTab = 0;
constexpr int CommandsTab = 1;

} // namespace

ProblemsWindow::ProblemsWindow(FormDocument &document, PropertiesWindow &properties, QWidget *parent)
    : ToolWindow(QStringLiteral("problemsWindow"), tr("Problems"), parent), m_document(document),
      m_properties(properties), m_list(new QTreeWidget), m_refreshTimer(new QTimer(this))
{
    // F1 here opens the page that explains the window.
    setHelpPage(this, QStringLiteral("designer.html#windows"));
    m_list->setObjectName(QStringLiteral("problemsList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Where"), tr("Problem")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(WhereColumn, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumHeight(30);
    setWidget(m_list);

    m_refreshTimer->setObjectName(QStringLiteral("problemsRefreshTimer"));
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(RefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &ProblemsWindow::refresh);
    connect(&document, &FormDocument::itemsChanged, this, &ProblemsWindow::refreshSoon);
    connect(&document, &FormDocument::formPropertiesChanged, this, &ProblemsWindow::refreshSoon);
    connect(&document, &FormDocument::filePathChanged, this, &ProblemsWindow::refreshSoon);
    connect(m_list, &QTreeWidget::itemClicked, this, &ProblemsWindow::rowChosen);
    // itemActivated covers the keyboard, such as Enter on the current row.
    connect(m_list, &QTreeWidget::itemActivated, this, &ProblemsWindow::rowChosen);
}

bool ProblemsWindow::isRefreshPending() const
{
    return m_refreshTimer->isActive();
}

void ProblemsWindow::refreshSoon()
{
    // Starting a timer that already runs begins its wait anew: edits at 0, 100 and 200 ms lead to
    // one check at 500 ms.
    m_refreshTimer->start();
}

void ProblemsWindow::refresh()
{
    // A check made directly also covers the edits that were waiting, so the pending one is
    // dropped.
    m_refreshTimer->stop();
    // Emptied before the test below, so that with no editable form the list ends up empty rather
    // than keeping the former problems.
    m_problems.clear();
    // Without a project there is no form to check, and no res folder.
    if (m_document.isEditable()) {
        // Until setPictureNames has been called, the check runs with an empty list of pictures.
        const PictureNames pictures(m_pictureNames ? m_pictureNames() : QStringList());
        formrules::RuleForm form = ruleFormOf(m_document.model());
        // The names the form file gives that opening it replaced, while the
        // item still has the name it got then.
        for (const FormDocument::RenamedItem &renamed : m_document.renamedAtOpening()) {
            for (formrules::RuleItem &item : form.items) {
                // An item the user has renamed since opening no longer matches and keeps its plain
                // state.
                if (item.name == utf16View(renamed.name)) {
                    item.renamed = true;
                    item.savedName = utf16View(renamed.savedName);
                }
            }
        }
        m_problems = formrules::formProblems(form, &pictures);
    }

    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(static_cast<qsizetype>(m_problems.size()));
    for (const formrules::Problem &problem : m_problems) {
        // For example, owner "Text1", property "Width", value "abc", reason "not a number" and
        // written "0" give "Text1, Width" and "\"abc\": not a number; 0 written instead". Without
        // a property, the first column holds just the owner and the value is left out.
        QString where = fromUtf16(problem.owner);
        if (!problem.property.empty())
            where += QStringLiteral(", ") + fromUtf16(problem.property);
        QString text = fromUtf16(problem.reason);
        if (!problem.property.empty())
            text = QStringLiteral("\"%1\": ").arg(fromUtf16(problem.value)) + text;
        if (!problem.written.empty())
            text += tr("; %1 written instead").arg(fromUtf16(problem.written));
        auto *row = new QTreeWidgetItem({where, text});
        row->setToolTip(ProblemColumn, text);
        rows.append(row);
    }
    // Added in one call with the updates off, so the list is painted once and not for each row.
    m_list->addTopLevelItems(rows);
    m_list->setUpdatesEnabled(true);
}

void ProblemsWindow::rowChosen(QTreeWidgetItem *row)
{
    // An item that is not in the list gives -1, which goToProblem ignores.
    goToProblem(m_list->indexOfTopLevelItem(row));
}

void ProblemsWindow::goToProblem(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_problems.size())
        return;
    const formrules::Problem &problem = m_problems[static_cast<size_t>(row)];
    const FormModel &form = m_document.model();
    // An item is found by its place, as it was checked; a name no item has
    // selects the form.
    const bool onItem = problem.item >= 0 && problem.item < form.itemCount();
    // Selected before the tabs are touched, because the commands page lists nothing while an item
    // is selected and the grid row is looked up afterwards.
    m_document.selectItem(onItem ? form.items().at(problem.item).name : QString());

    m_properties.show();
    m_properties.raise();
    // A missing exit command is a problem of the commands as a whole, so it is recognised by its
    // kind and not only by a command slot.
    const bool onCommands = problem.command > 0 || problem.kind == formrules::Problem::Kind::NoExitCommand;
    m_properties.tabs()->setCurrentIndex(onCommands ? CommandsTab : PropertiesTab);
    if (onCommands) {
        m_properties.commandsPage()->chooseSlot(problem.command);
        return;
    }
    PropertyGrid *grid = m_properties.grid();
    const int propertyRow = grid->rowOf(fromUtf16(problem.property));
    // A problem whose property has no row in the grid still leaves its item selected and the
    // properties tab in front.
    if (propertyRow >= 0) {
        grid->setCurrentItem(grid->topLevelItem(propertyRow));
        grid->scrollToItem(grid->topLevelItem(propertyRow));
    }
}
