#include "app/Program.h"
#include "mainwindow/MainWindow.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The icon of the desktop entry, for the windows too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/lumora.svg")));
    QtDialogs dialogs;
    Program program(dialogs);
    program.start();
    program.mainWindow()->show();
    return app.exec();
}
