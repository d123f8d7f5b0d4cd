#pragma once

#include "designer/FormModel.h"

#include <QWidget>

// The designer control: the phone-screen preview of the open form. It is the
// form model (every model operation is an operation of the designer) and the
// widget that shows it; a model change repaints the widget.
class TRIZEZirorez : public QWidget, public FormModel {
    Q_OBJECT

public:
    explicit TRIZEZirorez(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followModel();
};
