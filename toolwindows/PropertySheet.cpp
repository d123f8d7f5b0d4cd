/*
 * Moves values between the form document and the properties window in both directions. A selection
 * change leads to clickRefill, a pick in the chooser to chooserActivated; both fill the rows and
 * refresh the chooser and the commands, but they ask for different row sets. Edits come back from
 * the grid through applyEditedValue, which either writes them to the document or puts the old
 * value back. The document holds the selection and the values; the sheet keeps only the chooser's
 * entries and a flag that tells the two ways of selecting apart.
 */
#include "toolwindows/PropertySheet.h"

#include "designer/document/FormDocument.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/FormValueCheck.h"
#include "toolwindows/PropertyGrid.h"
#include "toolwindows/SortedTexts.h"
#include "widgets/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

const QString NameCaption = QStringLiteral("Name");
const QString LabelCaption = QStringLiteral("Label");
const QString TickerCaption = QStringLiteral("TickerText");

} // namespace

PropertySheet::PropertySheet(FormDocument &document, Dialogs &dialogs, const Views &views, QObject *parent)
    : QObject(parent), m_document(document), m_dialogs(dialogs), m_views(views)
{
    // activated and clicked come from the user's actions only, so setting an index or a check mark
    // in code writes nothing back.
    connect(m_views.chooser, &QComboBox::activated, this, &PropertySheet::chooserActivated);
    connect(m_views.grid, &PropertyGrid::rowEdited, this, &PropertySheet::applyEditedValue);
    connect(m_views.listenerBox, &QCheckBox::clicked, this, &PropertySheet::listenerBoxClicked);
    connect(&m_document, &FormDocument::selectionChanged, this, [this] {
        if (!m_choosing)
            clickRefill();
    });
    connect(&m_document, &FormDocument::pendingInputRequested, m_views.grid, &PropertyGrid::commitOpenEditor);
    connect(&m_document, &FormDocument::itemsChanged, this, &PropertySheet::refreshChooser);
    connect(&m_document, &FormDocument::formPropertiesChanged, this, &PropertySheet::refreshChooser);
}

const FormModel &PropertySheet::form() const
{
    return m_document.model();
}

void PropertySheet::clickRefill()
{
    fillRows(SheetFill::Click);
    refreshChooser();
    m_views.commands->updateCommands();
    if (m_paletteReset)
        m_paletteReset();
}

void PropertySheet::chooserActivated()
{
    const QString chosen = m_views.chooser->currentIndex() >= 0 ? m_views.chooser->currentText() : QString();
    if (chosen.isEmpty()) {
        m_views.commands->updateCommands();
        return;
    }
    // While the flag is set, a selectionChanged from the document does not start clickRefill,
    // which would fill the grid with the click rows instead.
    m_choosing = true;
    m_document.selectItem(chosen);
    m_choosing = false;
    fillRows(SheetFill::Chooser);
    refreshChooser();
    if (m_paletteReset)
        m_paletteReset();
    m_views.commands->updateCommands();
}

void PropertySheet::fillRows(SheetFill fill)
{
    PropertyGrid *grid = m_views.grid;
    // Clearing comes first, so no selection or an unknown type leaves an empty grid, with the
    // second tab and the listener box as they were.
    grid->clear();
    if (form().isFormSelected()) {
        grid->addRow({NameCaption, {}, false, {}}, form().formName());
        grid->addRow({LabelCaption, {}, false, {}}, form().formLabel());
        grid->addRow({TickerCaption, {}, false, {}}, form().tickerText());
        m_views.commands->setButtonsEnabled(true);
        m_views.secondTab->setCurrentWidget(m_views.commands);
        m_views.commands->updateCommands();
        if (fill == SheetFill::Click)
            m_views.listenerBox->setChecked(false);
        return;
    }

    const FormItem *item = form().selectedItem();
    const ItemTypeDescriptor *type = item ? ItemTypes::find(item->type) : nullptr;
    if (!type)
        return;
    for (const SheetRow &row : type->rows(fill)) {
        // Without picture names the list is empty, and the grid then edits the row as a plain line
        // of text.
        const QStringList choices =
            row.pictureChoices ? (m_imageNames ? m_imageNames() : QStringList()) : row.choices;
        grid->addRow({row.field->property, choices, row.listOnly, row.flags}, row.field->value(*item));
    }
    m_views.commands->setButtonsEnabled(type->hasListener);
    m_views.secondTab->setCurrentWidget(m_views.listenerPage);
    // After a click only the types that carry the flag show it.
    const bool showFlag = type->hasListener || fill == SheetFill::Chooser;
    // An item whose flag is set but whose type has no listener shows unchecked after a click, and
    // checked but disabled after a pick in the chooser.
    m_views.listenerBox->setChecked(showFlag && item->listener);
    m_views.listenerBox->setEnabled(type->hasListener);
}

void PropertySheet::refreshChooser()
{
    setChooserEntries(form().itemNames() << form().formName());
    const QString item = form().isFormSelected() ? QString() : form().selectedName();
    chooseEntry(item.isEmpty() ? form().formName() : item);
}

void PropertySheet::clear()
{
    m_views.grid->clear();
    const QSignalBlocker quiet(m_views.chooser);
    m_views.chooser->clear();
    m_chooserEntries.clear();
}

void PropertySheet::setChooserEntries(const QStringList &names)
{
    QStringList entries = names;
    SortedTexts::sort(entries);
    // Rebuilding a long list costs more than comparing it.
    if (entries == m_chooserEntries && m_views.chooser->count() == entries.size())
        return;
    const QSignalBlocker quiet(m_views.chooser);
    m_views.chooser->clear();
    m_views.chooser->addItems(entries);
    m_chooserEntries = entries;
}

void PropertySheet::chooseEntry(const QString &text)
{
    // A text that is not in the list gives index -1, which leaves the chooser without a current
    // entry.
    const QSignalBlocker quiet(m_views.chooser);
    m_views.chooser->setCurrentIndex(
        m_views.chooser->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The grid row already shows newValue when this runs, so each refusal has to put oldValue back.
// The empty name is checked first, then the value itself, then the item name; the first check that
// fails ends the chain.
void PropertySheet::applyEditedValue(const QString &caption, const QString &oldValue, const QString &newValue)
{
    const bool formSelected = form().isFormSelected();
    if (caption == NameCaption && newValue.isEmpty()) {
        // The message comes before the row is restored: an editor that loses the focus to it
        // commits again and must still find its own text in the row, or the edit would be reported
        // twice.
        m_dialogs.information(m_views.grid, tr("Name needed!"), tr("The name property needs a value!"));
        restoreRow(caption, oldValue);
        if (formSelected)
            m_document.setFormName(oldValue);
        else
            m_document.setSelectedProperty(NameCaption, oldValue);
    } else if (!FormValueCheck::accepts(m_dialogs, m_views.grid, newValue)) {
        // The form file could not hold the value: the old one stays.
        restoreRow(caption, oldValue);
    } else if (!formSelected && caption == NameCaption && !acceptsItemName(newValue)) {
        // Opening the form again would give the item another name.
        restoreRow(caption, oldValue);
    } else if (formSelected) {
        if (caption == NameCaption)
            m_document.setFormName(newValue);
        else if (caption == LabelCaption)
            m_document.setFormLabel(newValue);
        else if (caption == TickerCaption)
            m_document.setTickerText(newValue);
    } else {
        m_document.setSelectedProperty(caption, newValue);
        m_views.grid->viewport()->update();
    }
    // Runs after refusals too. A rename gives the chooser a new entry, while an unchanged list is
    // not rebuilt.
    refreshChooser();
}

bool PropertySheet::acceptsItemName(const QString &name)
{
    QString refusal;
    // The spelling is checked before the uniqueness, so at most one message appears; either text
    // gets the name in place of %1.
    if (!FormModel::isItemName(name))
        refusal = tr("\"%1\" is no name the generated code can use: a name begins with a letter from A to Z "
                     "(without accents) or \"_\" and holds only such letters, digits and \"_\", such as "
                     "birdCount.");
    else if (form().isNameTakenForSelection(name))
        refusal = tr("Another item is named \"%1\" already: each item needs a name of its own.");
    if (refusal.isEmpty())
        return true;
    m_dialogs.information(m_views.grid, tr("Invalid name"), refusal.arg(name));
    return false;
}

void PropertySheet::restoreRow(const QString &caption, const QString &value)
{
    // rowOf gives -1 when the grid has no such row, and nothing is restored then. setValue emits
    // no rowEdited, so restoring does not start another edit.
    const int row = m_views.grid->rowOf(caption);
    if (row >= 0)
        m_views.grid->setValue(row, value);
}

void PropertySheet::listenerBoxClicked(bool checked)
{
    // Goes straight to the document: the two fixed texts need none of the checks that typed values
    // pass through.
    m_document.setSelectedProperty(QStringLiteral("ItemStateListener"),
                                   checked ? QStringLiteral("true") : QStringLiteral("false"));
}
