#include "mainwindow/PhoneFrame.h"

#include "designer/DesignerCanvas.h"
#include "designer/preview/PreviewRenderer.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace {

const QSize PhoneSize(385, 681);
const QPoint PhonePlace(16, 0);
const QRect ScreenPlace(85, 50, 236, 273);
// The soft-key captions stand in the row under the screen, 3 pixels in from
// its edges: the left one from the left, the right one from the right, each in
// its half, so that a translated caption still fits.
const int SoftKeyTop = 330;
// The screen of the phone picture ends this far below the scrolling area.
const int ScreenBottom = 360;
const int SoftKeyInset = 3;
const QColor SoftKeyText(Qt::black);

QFont softKeyFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(19);
    return font;
}

// Drawn once for all windows: the picture's key labels come out a shade
// different once other text has been drawn, and every phone looks the same.
const QImage &phonePicture()
{
    static const QImage picture = QIcon(QStringLiteral(":/resources/phone.svg")).pixmap(PhoneSize).toImage();
    return picture;
}

} // namespace

PhoneFrame::PhoneFrame(DesignerCanvas *designer, QWidget *parent)
    : QWidget(parent), m_phone(QPixmap::fromImage(phonePicture())), m_screen(new QScrollArea(this))
{
    setObjectName(QStringLiteral("phoneFrame"));
    m_screen->setObjectName(QStringLiteral("screenArea"));
    m_screen->setGeometry(ScreenPlace);
    m_screen->setFrameShape(QFrame::NoFrame);
    m_screen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_screen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The screen's own colour, set for every colour group so that no theme
    // and no inactive window changes it.
    QPalette screen = m_screen->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        screen.setColor(role, QColor::fromRgb(PreviewRenderer::ScreenColour));
    m_screen->setPalette(screen);
    m_screen->viewport()->setPalette(screen);
    m_screen->viewport()->setBackgroundRole(QPalette::Window);
    m_screen->viewport()->setAutoFillBackground(true);
    m_screen->setWidget(designer);
    // The viewport gets the presses beside the designer.
    m_screen->viewport()->installEventFilter(this);
}

QSize PhoneFrame::sizeHint() const
{
    // As much room right of the phone as left of it.
    return QSize(2 * PhonePlace.x() + PhoneSize.width(), PhonePlace.y() + PhoneSize.height());
}

QRect PhoneFrame::phoneRect() const
{
    return QRect(PhonePlace, PhoneSize);
}

QRect PhoneFrame::softKeyStrip() const
{
    return QRect(QPoint(ScreenPlace.left(), ScreenPlace.bottom() + 1),
                 QPoint(ScreenPlace.right(), ScreenBottom - 1));
}

void PhoneFrame::mousePressEvent(QMouseEvent *event)
{
    if (softKeyStrip().contains(event->position().toPoint()))
        emit screenPressed(event->button(), event->modifiers());
}

bool PhoneFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_screen->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        emit screenPressed(press->button(), press->modifiers());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PhoneFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(PhonePlace, m_phone);
    drawSoftKey(painter, Qt::AlignLeft, tr("Phone"));
    drawSoftKey(painter, Qt::AlignRight, tr("Options"));
}

void PhoneFrame::drawSoftKey(QPainter &painter, Qt::Alignment side, const QString &text) const
{
    const QFont font = softKeyFont();
    const QFontMetrics metrics(font);
    const int halfWidth = ScreenPlace.width() / 2 - SoftKeyInset;
    const QString caption = metrics.elidedText(text, Qt::ElideRight, halfWidth);
    const int width = metrics.horizontalAdvance(caption);
    const int left = side == Qt::AlignLeft ? ScreenPlace.left() + SoftKeyInset
                                           : ScreenPlace.left() + ScreenPlace.width() - SoftKeyInset - width;
    const QRect area(left, SoftKeyTop, width, metrics.height());
    painter.fillRect(area, QColor::fromRgb(PreviewRenderer::ScreenColour));
    painter.setFont(font);
    painter.setPen(SoftKeyText);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, caption);
}
