/*
 * Switches the main window between the design page and the phone page, and keeps the phone's
 * device and whole-form choice in step with the open project. The view actions drive showPhone,
 * which swaps the page and enables the phone's controls. A choice made in the menus goes to the
 * canvas first and is then saved by remember. A change of project folder arrives through
 * followProject, which loads the saved choice. Both use m_project, the folder the settings are
 * kept under.
 */
#include "mainwindow/DesignerViews.h"

#include "designer/PhoneCanvas.h"
#include "designer/document/FormDocument.h"
#include "widgets/UserSettings.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {

const QString SettingsGroup = QStringLiteral("PhoneView");

QToolButton *headerButton(QAction *action)
{
    auto *button = new QToolButton;
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

DesignerViews::DesignerViews(FormDocument &document, QWidget *designView, const Actions &actions,
                             QWidget *parent)
    : QObject(parent), m_document(document), m_actions(actions), m_pages(new QStackedWidget(parent)),
      m_phoneArea(new QScrollArea), m_phone(new PhoneCanvas(document)),
      m_devices(new QMenu(tr("De&vice"), parent)), m_deviceGroup(new QActionGroup(this)),
      m_headerButtons(new QWidget), m_deviceButton(new QToolButton)
{
    m_pages->setObjectName(QStringLiteral("designerViews"));
    m_phoneArea->setObjectName(QStringLiteral("phoneViewArea"));
    m_phoneArea->setFrameShape(QFrame::NoFrame);
    m_phoneArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_phoneArea->setWidget(m_phone);
    // The design view alone decides the room the window offers at first.
    m_phoneArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The design view must be the first page: showPhone finds it again as widget(0).
    m_pages->addWidget(designView);
    m_pages->addWidget(m_phoneArea);

    auto *views = new QActionGroup(this);
    for (QAction *view : {m_actions.designView, m_actions.phoneView}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    m_actions.designView->setChecked(true);
    // Choosing designView unchecks phoneView through the exclusive group, so this one signal
    // reports both directions. It has not fired yet, which is why the constructor disables the
    // phone's controls itself.
    connect(m_actions.phoneView, &QAction::toggled, this, &DesignerViews::showPhone);
    m_actions.wholeForm->setCheckable(true);
    m_actions.wholeForm->setEnabled(false);
    // setChecked does not emit triggered, so followProject can load a project's choice without
    // saving it again.
    connect(m_actions.wholeForm, &QAction::triggered, this, [this](bool whole) {
        m_phone->setWholeForm(whole);
        remember();
    });

    m_devices->setObjectName(QStringLiteral("menuDevice"));
    // Doubles as the mnemonic: the first entry starts with "&1", so pressing 1 in the open menu
    // picks it.
    int number = 0;
    for (const DeviceProfile &profile : DeviceProfiles::all()) {
        QAction *device = m_devices->addAction(QStringLiteral("&%1  %2 \u00D7 %3")
                                                   .arg(++number)
                                                   .arg(profile.screen.width())
                                                   .arg(profile.screen.height()));
        device->setObjectName(QStringLiteral("actDevice") + profile.name());
        device->setCheckable(true);
        device->setData(profile.name());
        m_deviceGroup->addAction(device);
    }
    connect(m_deviceGroup, &QActionGroup::triggered, this, [this](QAction *device) {
        // This order matters: remember reads the device back from the canvas, so the canvas must
        // have it first.
        setDevice(*DeviceProfiles::fromName(device->data().toString()));
        remember();
    });
    m_devices->setEnabled(false);

    m_deviceButton->setObjectName(QStringLiteral("deviceButton"));
    m_deviceButton->setMenu(m_devices);
    m_deviceButton->setPopupMode(QToolButton::InstantPopup);
    m_deviceButton->setAutoRaise(true);
    m_deviceButton->setEnabled(false);
    auto *row = new QHBoxLayout(m_headerButtons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(headerButton(m_actions.designView));
    row->addWidget(headerButton(m_actions.phoneView));
    row->addWidget(m_deviceButton);

    // Needs the device actions and the button made above, since it ticks the one and labels the
    // other.
    setDevice(DeviceProfiles::standard());
    // Opening a project sets its folder, which the document announces as a change of its items.
    connect(&m_document, &FormDocument::itemsChanged, this, &DesignerViews::followProject);
}

QWidget *DesignerViews::pages() const
{
    return m_pages;
}

void DesignerViews::fillMenu(QMenu *menu) const
{
    menu->addAction(m_actions.designView);
    menu->addAction(m_actions.phoneView);
    menu->addSeparator();
    menu->addAction(m_actions.wholeForm);
    menu->addMenu(m_devices);
}

bool DesignerViews::showsPhone() const
{
    return m_pages->currentWidget() == m_phoneArea;
}

void DesignerViews::showPhone(bool phone)
{
    m_pages->setCurrentWidget(phone ? static_cast<QWidget *>(m_phoneArea) : m_pages->widget(0));
    m_actions.wholeForm->setEnabled(phone);
    m_devices->setEnabled(phone);
    m_deviceButton->setEnabled(phone);
}

void DesignerViews::setDevice(const DeviceProfile &profile)
{
    m_phone->setProfile(profile);
    m_deviceButton->setText(profile.name());
    // Ticks by name, so a device set from code shows in the menu too. setChecked does not trigger
    // the group, so this cannot loop back into setDevice.
    for (QAction *device : m_deviceGroup->actions())
        device->setChecked(device->data().toString() == profile.name());
}

void DesignerViews::followProject()
{
    const QString project = m_document.model().projectPath();
    // Item changes within the same project end here; the settings are read again only for another
    // folder.
    if (project == m_project)
        return;
    m_project = project;
    QSettings settings = userSettings();
    settings.beginGroup(SettingsGroup);
    settings.beginGroup(projectSettingsKey(project));
    const std::optional<DeviceProfile> device =
        DeviceProfiles::fromName(settings.value(QStringLiteral("device")).toString());
    // Without a profile for the stored name the standard one is used, so the last project's device
    // does not carry over.
    setDevice(device ? *device : DeviceProfiles::standard());
    const bool whole = !project.isEmpty() && settings.value(QStringLiteral("wholeForm"), false).toBool();
    m_actions.wholeForm->setChecked(whole);
    m_phone->setWholeForm(whole);
}

void DesignerViews::remember() const
{
    // Without a project there is no folder to save under; the choice then lasts only until
    // followProject sees another folder.
    if (m_project.isEmpty())
        return;
    QSettings settings = userSettings();
    settings.beginGroup(SettingsGroup);
    settings.beginGroup(projectSettingsKey(m_project));
    // The folder beside its hash, for whoever reads the settings.
    settings.setValue(QStringLiteral("project"), m_project);
    settings.setValue(QStringLiteral("device"), m_phone->profile().name());
    settings.setValue(QStringLiteral("wholeForm"), m_phone->wholeForm());
}
