#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QPlainTextEdit;

// The scripting window: runs a generator script on the open form and collects
// the source it writes.
class TFoCreate : public QWidget {
    Q_OBJECT

public:
    explicit TFoCreate(QWidget *parent = nullptr);

    QPlainTextEdit *sourcePane() const { return m_sourcePane; }

    // The main window's clipboard actions. While the source pane has the focus
    // they move to Ctrl+1, Ctrl+2 and Ctrl+3, so that Ctrl+C, Ctrl+X and Ctrl+V
    // reach the pane itself; they get their shortcuts back when it loses it.
    void setClipboardActions(QAction *copy, QAction *cut, QAction *paste);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setClipboardShortcuts(bool paneHasFocus);

    QPlainTextEdit *m_sourcePane;
    QPointer<QAction> m_copy;
    QPointer<QAction> m_cut;
    QPointer<QAction> m_paste;
};
