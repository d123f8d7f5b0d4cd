/*
 * Shows a text value in a combo box with a single item and edits it in a popup panel instead of
 * the usual list. showPopup parses the value into the panel's choice box and check boxes; however
 * the panel is closed, its Hide event reaches eventFilter, which calls panelClosed to compose the
 * new value. Two flags steer that last step: m_panelChanged, set by the signals of the panel's
 * widgets, and m_cancelled, set by Escape.
 */
#include "toolwindows/FlagsEditor.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Used for writing only; reading splits at the bare "|" and trims, so "ANY|PASSWORD" is understood
// too.
const QString Separator = QStringLiteral(" | ");

// The index of `name` among `names` in any letter case, as the generator reads
// the names; -1 when it is none of them.
int indexOfName(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

FlagsEditor::FlagsEditor(const QStringList &choices, const QStringList &flags, QWidget *parent)
    : QComboBox(parent), m_choices(choices), m_flags(flags), m_panel(new QFrame(this, Qt::Popup)),
      m_choiceBox(new QComboBox(m_panel))
{
    setObjectName(QStringLiteral("flagsEditor"));
    addItem(QString()); // shows the whole value
    m_panel->setObjectName(QStringLiteral("flagsPanel"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(6, 6, 6, 6);
    m_choiceBox->setObjectName(QStringLiteral("flagsChoice"));
    m_choiceBox->addItems(choices);
    layout->addWidget(m_choiceBox);
    connect(m_choiceBox, &QComboBox::currentIndexChanged, this, [this] { m_panelChanged = true; });
    for (const QString &flag : flags) {
        auto *box = new QCheckBox(flag, m_panel);
        box->setObjectName(flag);
        layout->addWidget(box);
        m_flagBoxes.append(box);
        connect(box, &QCheckBox::toggled, this, [this] { m_panelChanged = true; });
    }
    m_panel->installEventFilter(this);
}

// The panel is a child widget, deleted by the base class after this class's members are gone.
// Without the filter, a Hide event sent then can't reach panelClosed.
FlagsEditor::~FlagsEditor()
{
    // Closing the editor with the panel open takes nothing from it.
    m_panel->removeEventFilter(this);
}

void FlagsEditor::setValue(const QString &value)
{
    m_value = value;
    // Item 0 is the one added in the constructor. Setting a value emits nothing; valueChosen comes
    // from panelClosed only.
    setItemText(0, value);
    setToolTip(value);
}

QFrame *FlagsEditor::panel() const
{
    return m_panel->isVisible() ? m_panel : nullptr;
}

QCheckBox *FlagsEditor::flagBox(const QString &flag) const
{
    const int index = m_flags.indexOf(flag);
    return index >= 0 ? m_flagBoxes.at(index) : nullptr;
}

void FlagsEditor::showPopup()
{
    // The panel shows the value: its first known choice (the first choice
    // when it names none) and its flags.
    int choice = -1;
    QList<bool> checked(m_flags.size(), false);
    // "any | PASSWORD" gives the parts "any" and "PASSWORD": the first sets the choice, the second
    // checks its flag. A part that matches nothing is passed over.
    for (const QString &part : m_value.split(QLatin1Char('|'))) {
        const QString name = part.trimmed();
        if (choice < 0)
            choice = indexOfName(m_choices, name);
        if (const int flag = indexOfName(m_flags, name); flag >= 0)
            checked[flag] = true;
    }
    m_choiceBox->setCurrentIndex(qMax(choice, 0));
    for (int i = 0; i < m_flagBoxes.size(); ++i)
        m_flagBoxes.at(i)->setChecked(checked.at(i));
    // Cleared only after the widgets are filled, because filling them fires the same signals as
    // the user's changes.
    m_panelChanged = false;
    m_cancelled = false;

    m_panel->adjustSize();
    QPoint at = mapToGlobal(rect().bottomLeft());
    if (const QScreen *shown = screen()) {
        const QRect area = shown->availableGeometry();
        // When the panel would pass the bottom of the screen, it opens above the box instead.
        if (at.y() + m_panel->height() > area.bottom())
            at.setY(mapToGlobal(rect().topLeft()).y() - m_panel->height());
        // Keeps the panel between the screen's sides: with an area from 0 to 1919 and a panel 200
        // wide, x = 1800 becomes 1719. The inner qMax keeps the upper bound from falling below the
        // lower one when the panel is wider than the screen.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() - m_panel->width())));
    }
    m_panel->move(at);
    m_panel->show();
    m_choiceBox->setFocus(Qt::PopupFocusReason);
}

void FlagsEditor::hidePopup()
{
    m_panel->hide();
}

bool FlagsEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_panel)
        return QComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
            // Set before hiding, because hide() delivers the Hide event at once and panelClosed
            // reads the flag there.
            m_cancelled = true;
            m_panel->hide();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_panel->hide();
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::Hide) {
        panelClosed();
    }
    return QComboBox::eventFilter(watched, event);
}

// Builds the value in a fixed form: the choice first, then the checked flags in the order the
// constructor got them, whatever order the old value had.
QString FlagsEditor::composedValue() const
{
    QStringList parts{m_choiceBox->currentText()};
    for (int i = 0; i < m_flagBoxes.size(); ++i) {
        if (m_flagBoxes.at(i)->isChecked())
            parts << m_flags.at(i);
    }
    return parts.join(Separator);
}

void FlagsEditor::panelClosed()
{
    // A value the panel cannot show (a name it does not know) stays as it is
    // unless the user changes something.
    if (m_cancelled || !m_panelChanged)
        return;
    m_panelChanged = false;
    const QString chosen = composedValue();
    if (chosen == m_value)
        return;
    setValue(chosen);
    emit valueChosen();
}
