#pragma once

#include <QDialog>

// The about box: a picture, the program's name and credits, and "Close".
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);
};
