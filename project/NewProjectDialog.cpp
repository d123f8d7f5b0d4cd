/*
 * Collects a project name and a folder and starts the creation of a project from them. The button
 * follows the name field, and create() expands a home folder shorthand before passing both values
 * on. ProjectLifecycle does the work in two calls: prepareCreate may refuse while the dialog is
 * still open for corrections, and createProject runs once it is hidden.
 */
#include "project/NewProjectDialog.h"

#include "project/DialogFrame.h"
#include "project/ProjectLifecycle.h"
#include "widgets/Dialogs.h"
#include "widgets/HelpRequest.h"
#include "widgets/TabOrder.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

NewProjectDialog::NewProjectDialog(ProjectLifecycle &lifecycle, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_lifecycle(lifecycle), m_dialogs(dialogs), m_name(new QLineEdit),
      m_location(new QLineEdit), m_create(new QPushButton(tr("&Create Project")))
{
    setObjectName(QStringLiteral("newProjectDialog"));
    setWindowTitle(tr("New project"));
    setFixedSize(435, 252);
    setModal(false);

    auto *header = new DialogHeader(
        QStringLiteral(":/icons/new-project.svg"), tr("Create a new project"),
        tr("Select the folder of your mobile project. Varnholt Lumora will create a new  \"Form\" "
           "folder to save your forms and use the ressources of your project."));

    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_location->setObjectName(QStringLiteral("locationEdit"));
    m_location->setText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    auto *browse = new QToolButton;
    browse->setObjectName(QStringLiteral("chooseFolderButton"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(tr("Choose the folder"));
    m_create->setObjectName(QStringLiteral("createButton"));
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *fields = new QGridLayout;
    auto *nameLabel = new QLabel(tr("Project &name"));
    // The buddy gives the label's access key a target: it moves the focus to the field, as a label
    // takes none itself.
    nameLabel->setBuddy(m_name);
    auto *locationLabel = new QLabel(tr("&Location of project folder"));
    locationLabel->setBuddy(m_location);
    fields->addWidget(nameLabel, 0, 0, 1, 2);
    fields->addWidget(m_name, 1, 0, 1, 2);
    fields->addWidget(locationLabel, 2, 0, 1, 2);
    fields->addWidget(m_location, 3, 0);
    fields->addWidget(browse, 3, 1);
    layOutDialog(*this, header, fields, m_create, cancel);
    ::setTabOrder({m_name, m_location, browse, m_create, cancel});
    addHelpKey(this, QStringLiteral("getting-started.html#project"));

    connect(m_name, &QLineEdit::textChanged, this, &NewProjectDialog::updateCreateButton);
    connect(browse, &QToolButton::clicked, this, &NewProjectDialog::chooseLocation);
    connect(m_create, &QPushButton::clicked, this, &NewProjectDialog::create);
    // No textChanged has been sent yet, so the button's first state is set directly.
    updateCreateButton();
}

void NewProjectDialog::showCentred()
{
    // The dialog does not block the main window and may already be open behind it; show() alone
    // would not bring it forward, so it is also raised and activated.
    centreOverParent(*this);
    show();
    raise();
    activateWindow();
}

void NewProjectDialog::showEvent(QShowEvent *event)
{
    updateCreateButton();
    QDialog::showEvent(event);
}

void NewProjectDialog::updateCreateButton()
{
    // Only an empty name is stopped here; prepareCreate judges the rest and can say what is wrong.
    m_create->setEnabled(!m_name->text().isEmpty());
}

void NewProjectDialog::chooseLocation()
{
    const QString folder = m_dialogs.chooseFolder(this, tr("Location of project folder"), m_location->text());
    // A cancelled choice comes back empty and leaves the typed location alone.
    if (!folder.isEmpty())
        m_location->setText(folder);
}

void NewProjectDialog::create()
{
    const QString name = m_name->text();
    // "~" is the home folder, as in a shell.
    QString location = m_location->text();
    if (location == QLatin1String("~") || location.startsWith(QLatin1String("~/"))) {
        // Dropping the "~" keeps the slash: "~/work" becomes "/home/user/work", and "~" alone the
        // home folder. "~bob" is not expanded and is then refused by prepareCreate as a relative
        // path.
        location = QDir::homePath() + location.mid(1);
        m_location->setText(location);
    }
    if (name.isEmpty() || !m_lifecycle.prepareCreate(name, location))
        return;
    // The questions and messages of the creation come with the dialog gone.
    hide();
    // This closes the open form without saving it, which is why prepareCreate, whose last step
    // saves it, has to succeed first.
    m_lifecycle.createProject(name, location);
}
