#include "toolwindows/CommandDialog.h"

#include "toolwindows/FormValueCheck.h"
#include "widgets/ContentColours.h"
#include "widgets/Dialogs.h"
#include "widgets/HelpRequest.h"
#include "widgets/TabOrder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

CommandDialog::CommandDialog(const QString &objectName, const QString &heading, Dialogs &dialogs,
                             QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_caption(new QLineEdit), m_priority(new QSpinBox),
      m_type(new QComboBox)
{
    setObjectName(objectName);
    setWindowTitle(tr("Commands"));
    setModal(true);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("HeaderPanel"));
    useContentColours(header);
    auto *icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/script.svg")).pixmap(32, 32));
    auto *title = new QLabel(heading);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *hint = new QLabel(tr("Enter the label, priority and type."));
    auto *texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(hint);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addWidget(icon);
    headerLayout->addLayout(texts, 1);

    m_caption->setObjectName(QStringLiteral("captionEdit"));
    // The fields cut nothing short: a stored value comes back whole, and one
    // too long is refused on saving with a message.
    m_caption->setMaxLength(std::numeric_limits<int>::max());
    m_priority->setObjectName(QStringLiteral("prioritySpin"));
    m_priority->setRange(0, 100);
    m_priority->setSingleStep(1);
    m_type->setObjectName(QStringLiteral("typeCombo"));
    m_type->setEditable(true);
    m_type->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    m_type->addItems({QStringLiteral("OK"), QStringLiteral("Back"), QStringLiteral("Cancel"),
                      QStringLiteral("Stop"), QStringLiteral("Exit"), QStringLiteral("Help"),
                      QStringLiteral("Screen"), QStringLiteral("Item")});
    connect(m_priority, qOverload<int>(&QSpinBox::valueChanged), this, [this] { m_priorityEdited = true; });
    auto *fields = new QFormLayout;
    // Each label is its field's buddy: Alt and its letter go to the field.
    fields->addRow(tr("&Caption:"), m_caption);
    fields->addRow(tr("&Priority"), m_priority);
    fields->addRow(tr("&Type:"), m_type);

    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAutoDefault(false);
    auto *save = new QPushButton(tr("&Save"));
    save->setObjectName(QStringLiteral("btnSave"));
    save->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &CommandDialog::save);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(header);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addLayout(fields);
    body->addLayout(buttons);
    layout->addLayout(body);

    // Fields first, then the buttons as they stand: Cancel, Save.
    ::setTabOrder({m_caption, m_priority, m_type, cancel, save});
    addHelpKey(this, QStringLiteral("designer.html#commands"));

    setCommand({QStringLiteral("OK"), QStringLiteral("0"), QStringLiteral("OK")});
}

FormCommand CommandDialog::command() const
{
    // The field shows 0 to 100 only: a stored priority beyond that, or no
    // number at all, goes back as it was unless the user changed it.
    const QString priority = m_priorityEdited ? QString::number(m_priority->value()) : m_storedPriority;
    return {m_caption->text(), priority, m_type->currentText()};
}

void CommandDialog::setCommand(const FormCommand &command)
{
    m_caption->setText(command.caption);
    m_priority->setValue(command.priority.toInt());
    m_storedPriority = command.priority;
    m_priorityEdited = false;
    m_type->setCurrentText(command.ctype);
}

bool CommandDialog::acceptable(const FormCommand &command)
{
    // A slot without a caption is a free one: the command would be gone.
    if (command.caption.isEmpty()) {
        m_dialogs.information(this, tr("Information"), tr("A command needs a caption."));
        return false;
    }
    return FormValueCheck::accepts(m_dialogs, this, command.caption) &&
           FormValueCheck::accepts(m_dialogs, this, command.ctype);
}

int CommandDialog::askWithCaptionFocused()
{
    // The dialog is reused: without this the focus would stay where the last
    // use left it, on "Save" for instance.
    m_caption->setFocus();
    m_caption->selectAll();
    return exec();
}

void CommandDialog::save()
{
    if (acceptable(command()))
        accept();
}
