/*
 * Gives dialogs a common frame: a DialogHeader strip, then the caller's fields, then two buttons.
 * layOutDialog nests these in layouts set on the dialog, which thereby becomes the parent of the
 * widgets. centreOverParent works from the dialog's current size, so it belongs after the size is
 * settled.
 */
#include "project/DialogFrame.h"

#include "widgets/ContentColours.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogHeader::DialogHeader(const QString &icon, const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dialogHeader"));
    useContentColours(this);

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
    texts->addWidget(textLabel, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

void layOutDialog(QDialog &dialog, DialogHeader *header, QLayout *fields, QPushButton *accept,
                  QPushButton *cancel)
{
    // Enter presses this button. Only cancel is connected here; what accepting does is up to the
    // caller.
    accept->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 10);
    body->addLayout(fields);
    body->addStretch(1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(&dialog);
    // No outer margin, so that the header reaches the dialog's edges; the body keeps its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    layout->addLayout(body, 1);
}

void centreOverParent(QDialog &dialog)
{
    // A parent at (100, 100) of 800 x 600 has its centre at (499, 399); a 400 x 300 dialog's own
    // is (199, 149), so it moves to (300, 250). Without a parent it stays put.
    if (const QWidget *parent = dialog.parentWidget())
        dialog.move(parent->geometry().center() - dialog.rect().center());
}
