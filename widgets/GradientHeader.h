#pragma once

#include <QWidget>

// The strip above the phone naming the open form: a vertical gradient between
// the light and the dark shade of the theme's buttons (silver to grey in a
// light theme) with the text in bold at its left.
class GradientHeader : public QWidget {
    Q_OBJECT

public:
    explicit GradientHeader(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
