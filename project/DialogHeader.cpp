/*
 * Builds a strip with a picture at the left and a bold title above a wrapping text, in fixed black
 * on white.
 */
#include "project/DialogHeader.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

DialogHeader::DialogHeader(const QString &icon, const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    // A plain child widget doesn't paint its Window colour by itself; without this the parent's
    // background would show through.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    auto *picture = new QLabel;
    picture->setPixmap(QIcon(icon).pixmap(40, 40));
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("HeaderTitle"));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto *textLabel = new QLabel(text);
    textLabel->setObjectName(QStringLiteral("HeaderText"));
    textLabel->setWordWrap(true);

    auto *texts = new QVBoxLayout;
    texts->addWidget(titleLabel);
    // The text takes the spare height, which keeps the title at the top, level with the picture.
    texts->addWidget(textLabel, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}
