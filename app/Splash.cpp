/*
 * Builds a fixed-size window with the picture as its background and a progress bar over it, then
 * centres it on the primary screen.
 */
#include "app/Splash.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

Splash::Splash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("splash"));
    setFixedSize(355, 205);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("splashPicture"));
    picture->setPixmap(QIcon(QStringLiteral(":/resources/splash.svg")).pixmap(size()));
    picture->setGeometry(rect());

    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setGeometry(200, 136, 137, 16);
    m_progress->setRange(1, 100);
    m_progress->setValue(1);
    m_progress->setTextVisible(false);
    // The label was created after the bar and fills the window, so it would otherwise cover the
    // bar.
    m_progress->raise();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
