#pragma once

#include <QPlainTextEdit>

// A plain-text editor for source code with line numbers in a gutter at its left.
class SourceEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int GutterWidth = 30;

    explicit SourceEditor(QWidget *parent = nullptr);

    QWidget *gutter() const { return m_gutter; }
    void paintGutter(QPaintEvent *event);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scrollGutter(const QRect &rect, int dy);

    QWidget *m_gutter;
};
