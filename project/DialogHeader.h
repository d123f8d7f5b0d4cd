#pragma once

#include <QWidget>

// The white strip at the top of the project dialogs: a picture, a bold title and
// a line of explanation.
class DialogHeader : public QWidget {
    Q_OBJECT

public:
    DialogHeader(const QString &icon, const QString &title, const QString &text, QWidget *parent = nullptr);
};
