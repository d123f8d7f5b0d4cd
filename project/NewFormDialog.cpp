/*
 * Asks for a form name and turns it into a file, an explorer node and an open form. The create
 * button leads to create(), which checks the name, has NewForm write the file and then hands the
 * file name to the explorer. Any step that fails leaves the dialog open with the typed name, so
 * the user can correct it and try again.
 */
#include "project/NewFormDialog.h"

#include "designer/model/FormFile.h"
#include "designer/model/PlainFileName.h"
#include "project/DialogFrame.h"
#include "project/NewForm.h"
#include "toolwindows/ProjectExplorer.h"
#include "widgets/Dialogs.h"
#include "widgets/HelpRequest.h"
#include "widgets/TabOrder.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NewFormDialog::NewFormDialog(ProjectExplorer &explorer, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_explorer(explorer), m_dialogs(dialogs), m_name(new QLineEdit),
      m_create(new QPushButton(tr("&Create form")))
{
    setObjectName(QStringLiteral("newFormDialog"));
    setWindowTitle(tr("New Form"));
    setFixedSize(333, 156);

    auto *header = new DialogHeader(QStringLiteral(":/icons/new-form.svg"), tr("Create a new form"),
                                    tr("Enter a name for the new form."));
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_create->setObjectName(QStringLiteral("createButton"));
    // The field starts empty and textChanged comes only with a change, so the button has to be
    // disabled by hand at first.
    m_create->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *nameRow = new QHBoxLayout;
    auto *nameLabel = new QLabel(tr("&Name:"));
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    layOutDialog(*this, header, nameRow, m_create, cancel);
    ::setTabOrder({m_name, m_create, cancel});
    addHelpKey(this, QStringLiteral("getting-started.html#form"));

    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_create->setEnabled(!text.isEmpty()); });
    connect(m_create, &QPushButton::clicked, this, &NewFormDialog::create);
}

void NewFormDialog::execCentred()
{
    centreOverParent(*this);
    exec();
}

void NewFormDialog::create()
{
    // A name typed with the extension names the same file as one without.
    QString name = m_name->text();
    // "Login.FORM" becomes "Login" and later "Login.form". The size test keeps a bare ".form" from
    // being cut to an empty name; it goes to the name check as typed.
    if (name.endsWith(FormFile::Extension, Qt::CaseInsensitive) && name.size() > FormFile::Extension.size())
        name.chop(FormFile::Extension.size());
    if (const QString problem = plainFileNameProblem(name); !problem.isEmpty()) {
        m_dialogs.information(this, tr("Information"), problem);
        return;
    }
    const QString fileName = name + FormFile::Extension;
    const QString path = m_explorer.formsFolder() + fileName;
    // A taken name is refused outright here, so the overwrite question of addNewForm comes up only
    // if the file appears between the two checks.
    if (QFileInfo::exists(path)) {
        m_dialogs.information(
            this, tr("Information"),
            tr("A form with the name %1 already exists. Choose another name.").arg(fileName));
        return;
    }
    // Kept and Failed both end here: no node is added for a file this dialog did not write, and
    // addNewForm has already reported a failure.
    if (NewForm::addNewForm(m_dialogs, this, path) != NewForm::Result::Written)
        return;
    // The node must exist before selectForm can find it by name.
    m_explorer.addForm(fileName);
    accept();
    // The new form is the one the user goes on with: selecting it opens it,
    // the open form's changes saved first.
    m_explorer.selectForm(fileName);
}
