#pragma once

#include <QWidget>

class QDialog;
class QLayout;
class QPushButton;

// The white (in a dark theme, dark) strip at the top of the project dialogs: a picture, a bold title and
// a line of explanation.
class DialogHeader : public QWidget {
    Q_OBJECT

public:
    DialogHeader(const QString &icon, const QString &title, const QString &text, QWidget *parent = nullptr);
};

// Lays a project dialog out: the header on top, the fields below it and the two
// buttons at the bottom right. Cancel rejects the dialog, as Esc does.
void layOutDialog(QDialog &dialog, DialogHeader *header, QLayout *fields, QPushButton *accept,
                  QPushButton *cancel);
// Moves the dialog to the middle of its parent window.
void centreOverParent(QDialog &dialog);
