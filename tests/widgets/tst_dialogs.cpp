/*
 * Checks that F1 pressed in a message box brings the help page of the window under it. Each data
 * row raises one kind of box over a window that records the pages asked for. The box call blocks
 * in its own event loop, so a timer queued beforehand presses the key and closes the box from
 * inside that loop. Only then does the call return and the record get compared.
 */
#include "widgets/Dialogs.h"
#include "widgets/HelpRequest.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

namespace {

// Stands in for the main window: takes every help request and notes its page.
class HelpTaker : public QWidget {
public:
    QStringList askedPages;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != HelpRequest::eventType())
            return QWidget::event(event);
        askedPages.append(static_cast<HelpRequest *>(event)->page());
        event->accept();
        return true;
    }
};

enum class Box { Information, Error, Question };

} // namespace

// The program's message boxes, as Qt shows them.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void f1InAMessageBoxOpensThePageOfItsWindow_data()
    {
        // The kind of box travels through the table as an int and is cast back to Box in the
        // switch.
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("raisedByADialogWithoutPage");
        QTest::newRow("information") << int(Box::Information) << false;
        QTest::newRow("error") << int(Box::Error) << false;
        QTest::newRow("question") << int(Box::Question) << false;
        QTest::newRow("over a dialog without a page of its own") << int(Box::Information) << true;
    }

    void f1InAMessageBoxOpensThePageOfItsWindow()
    {
        QFETCH(int, box);
        QFETCH(bool, raisedByADialogWithoutPage);
        HelpTaker window;
        setHelpPage(&window, QStringLiteral("designer.html#commands"));
        window.show();
        QDialog dialog(&window);
        // The dialog is a child of the window and has no help page set, so the page expected in
        // that row can only come from the window.
        QWidget *parent = raisedByADialogWithoutPage ? static_cast<QWidget *>(&dialog) : &window;
        parent->show();

        bool pressed = false;
        // This must be queued before the box opens, because nothing after the switch runs until
        // the box is closed.
        QTimer::singleShot(0, this, [&pressed] {
            QWidget *shown = QApplication::activeModalWidget();
            shown->activateWindow();
            // A box that stays inactive only gives a warning; the key is still sent, and the
            // comparison at the end decides.
            if (!QTest::qWaitForWindowActive(shown))
                qWarning("the message box did not become active");
            QTest::keyClick(shown, Qt::Key_F1);
            pressed = true;
            // Closing the box ends its event loop; without this the test would hang in the switch.
            shown->close();
        });
        QtDialogs dialogs;
        switch (Box(box)) {
        case Box::Information:
            dialogs.information(parent, QStringLiteral("Information"), QStringLiteral("Text"));
            break;
        case Box::Error:
            dialogs.error(parent, QStringLiteral("Error"), QStringLiteral("Text"));
            break;
        case Box::Question:
            dialogs.question(parent, QStringLiteral("Question"), QStringLiteral("Text"),
                             Dialogs::DefaultAnswer::No);
            break;
        }
        QVERIFY(pressed);
        QCOMPARE(window.askedPages, QStringList{QStringLiteral("designer.html#commands")});
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
