#pragma once

#include <QPlainTextEdit>

// A plain-text editor for source code with line numbers in a gutter at its left.
class SourceEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int GutterWidth = 30;

    explicit SourceEditor(QWidget *parent = nullptr);

    // Appends the lines below the pane's own. A pane that holds one empty line
    // keeps it: unlike an empty pane, it holds a line.
    void appendLines(const QStringList &lines);
    // The pane's lines as they stand: a no-break space or a line separator
    // inside a line is kept, not turned into a blank or a line break.
    QStringList lines() const;

    QWidget *gutter() const { return m_gutter; }
    void paintGutter(QPaintEvent *event);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scrollGutter(const QRect &rect, int dy);

    QWidget *m_gutter;
    // The document cannot tell one empty line from none.
    bool m_holdsLines = false;
};
