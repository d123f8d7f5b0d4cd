#pragma once

#include <QDialog>

// The about box: a picture, the program's name and credits, and "Close".
class TFoAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFoAbout(QWidget *parent = nullptr);
};
