/*
 * Builds a main window around one scroll area; setWidget gives that area the designer, so the
 * pointer designer() returns lives no longer than the area.
 */
#include "mainwindow/Unit1.h"

#include "designer/RIZEZirorez.h"

#include <QScrollArea>

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varnholt Lumora 1.0"));
    resize(681, 578);

    auto *screenArea = new QScrollArea(this);
    screenArea->setObjectName(QStringLiteral("ScrollBox1"));
    m_designer = new TRIZEZirorez;
    screenArea->setWidget(m_designer);
    setCentralWidget(screenArea);
}
