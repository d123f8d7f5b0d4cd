#include "app/Program.h"
#include "mainwindow/Unit1.h"
#include "widgets/Dialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtDialogs dialogs;
    Program program(dialogs);
    program.start();
    program.mainWindow()->show();
    return app.exec();
}
