#pragma once

#include "designer/phone/DeviceProfile.h"

#include <QObject>

class FormDocument;
class PhoneCanvas;
class QAction;
class QActionGroup;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QWidget;

// The two views of the open form in the main window, shown one at a time:
// the design view (the designer on the phone picture) and the phone view (the
// form as a MIDP 2.0 phone of the chosen device lays it out). Switched by the
// View menu and by buttons in the form's header. The device and whether the
// phone shows the whole form are remembered for each project, in the user's
// settings under the project's folder: the project file stays as other tools
// read it, and nothing is written into the project's folder.
class DesignerViews : public QObject {
    Q_OBJECT

public:
    struct Actions {
        QAction *designView;
        QAction *phoneView;
        QAction *wholeForm;
    };

    // `designView` is the design view's page; the phone view's page is made here.
    DesignerViews(FormDocument &document, QWidget *designView, const Actions &actions, QWidget *parent);

    QWidget *pages() const;
    PhoneCanvas *phoneCanvas() const { return m_phone; }
    // The entries of the View menu.
    void fillMenu(QMenu *menu) const;
    // The buttons the form's header shows at its right.
    QWidget *headerButtons() const { return m_headerButtons; }

    bool showsPhone() const;
    void setDevice(const DeviceProfile &profile);

private:
    void showPhone(bool phone);
    void followProject();
    void remember() const;

    FormDocument &m_document;
    Actions m_actions;
    QStackedWidget *m_pages;
    QScrollArea *m_phoneArea;
    PhoneCanvas *m_phone;
    QMenu *m_devices;
    QActionGroup *m_deviceGroup;
    QWidget *m_headerButtons;
    QToolButton *m_deviceButton;
    QString m_project;
};
