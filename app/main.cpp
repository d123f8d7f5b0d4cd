#include "mainwindow/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm1 mainWindow;
    mainWindow.show();
    return app.exec();
}
