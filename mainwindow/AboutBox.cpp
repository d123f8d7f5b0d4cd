/*
 * Builds a dialog of fixed size with a picture on top, read-only credits below it and a button
 * that closes it.
 */
#include "mainwindow/AboutBox.h"

#include "widgets/ContentColours.h"
#include "widgets/HelpRequest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About"));
    setFixedSize(266, 278);
    useContentColours(this);

    // Made without a parent, like the credits and the button: the layout installed on the dialog
    // makes them its children when it takes them in, and the dialog then deletes them.
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("aboutPicture"));
    // The size asked for is as wide as the dialog's fixed 266, so the two widths belong together.
    picture->setPixmap(QIcon(QStringLiteral(":/resources/about.svg")).pixmap(QSize(266, 100)));
    picture->setAlignment(Qt::AlignCenter);

    auto *credits = new QPlainTextEdit;
    credits->setObjectName(QStringLiteral("credits"));
    credits->setReadOnly(true);
    credits->setPlainText(tr("Varnholt Lumora 1.0\n"
                             "\n"
                             "A designer for the screens of Java ME (MIDP) applications.\n"
                             "\n"
                             "Design and programming: the Varnholt Lumora developers\n"
                             "Built with Qt 6 (LGPL v3)\n"
                             "Preview font: Liberation Sans (SIL Open Font License 1.1)\n"
                             "Pictures and icons: drawn for Varnholt Lumora"));

    auto *close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    // Stretch 1 against the default 0 gives the credits the height that the picture and the button
    // leave over.
    layout->addWidget(credits, 1);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    addHelpKey(this, QStringLiteral("index.html"));
}
