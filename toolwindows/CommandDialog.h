#pragma once

#include "designer/model/FormItem.h"

#include <QDialog>

class Dialogs;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The fields shared by the add-command and change-command dialogs: caption,
// priority 0 to 100 and type, with "Cancel" and "Save". "Save" closes the dialog
// with OK only when the values are acceptable; values that a form file cannot
// hold are refused with a message.
class CommandDialog : public QDialog {
    Q_OBJECT

public:
    // The values as the form stores them; the priority as a decimal number
    // once the user has changed it, else as it was set.
    FormCommand command() const;
    void setCommand(const FormCommand &command);

    QLineEdit *captionField() const { return m_caption; }
    QSpinBox *priorityField() const { return m_priority; }
    QComboBox *typeField() const { return m_type; }

protected:
    CommandDialog(const QString &objectName, const QString &heading, Dialogs &dialogs, QWidget *parent);

    // Shows the dialog modally with the caption ready to be typed over.
    int askWithCaptionFocused();

    // Says why the values cannot be saved, after telling the user; the base
    // refuses an empty caption and what a form file cannot hold.
    virtual bool acceptable(const FormCommand &command);

    Dialogs &m_dialogs;

private:
    void save();

    QLineEdit *m_caption;
    QSpinBox *m_priority;
    QComboBox *m_type;
    QString m_storedPriority; // as the form holds it
    bool m_priorityEdited = false;
};
