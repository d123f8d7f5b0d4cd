#pragma once

#include <QComboBox>
#include <QStringList>

class QCheckBox;
class QFrame;

// Edits a value made of one choice and any of some flags, written as
// "ANY | PASSWORD": a drop-down whose list is a panel with the choices in a
// list-only box and a check box per flag. It opens as a drop-down does (a
// click, F4, Alt+Down, Space); Return or a click elsewhere takes what the
// panel shows, Escape leaves the value as it was.
class FlagsEditor : public QComboBox {
    Q_OBJECT

public:
    FlagsEditor(const QStringList &choices, const QStringList &flags, QWidget *parent = nullptr);
    ~FlagsEditor() override;

    QString value() const { return m_value; }
    void setValue(const QString &value);

    // The panel while it is open, else null.
    QFrame *panel() const;
    QComboBox *choiceBox() const { return m_choiceBox; }
    QCheckBox *flagBox(const QString &flag) const;

    void showPopup() override;
    void hidePopup() override;

signals:
    // The user closed the panel with another value than the one it opened with.
    void valueChosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString composedValue() const;
    void panelClosed();

    QStringList m_choices;
    QStringList m_flags;
    QString m_value;
    QFrame *m_panel;
    QComboBox *m_choiceBox;
    QList<QCheckBox *> m_flagBoxes;
    bool m_panelChanged = false; // the user changed the panel since it opened
    bool m_cancelled = false;
};
