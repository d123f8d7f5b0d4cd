/*
 * Numbers the lines of a plain-text pane in a strip left of the text and appends and reads text
 * line by line. The strip is a child widget that follows the text's scrolling and repainting and
 * hands its own painting back to the editor. Appending and reading share the flag m_holdsLines,
 * which edits to the document also reset.
 */
#include "scriptwindow/SourceEditor.h"

#include <QPainter>
#include <QTextBlock>

namespace {

// Forwards its painting because the block geometry it needs is protected in QPlainTextEdit. The
// editor is its parent and deletes it.
class Gutter : public QWidget {
public:
    explicit Gutter(SourceEditor *editor) : QWidget(editor), m_editor(editor) {}

protected:
    void paintEvent(QPaintEvent *event) override { m_editor->paintGutter(event); }

private:
    SourceEditor *m_editor;
};

} // namespace

SourceEditor::SourceEditor(QWidget *parent) : QPlainTextEdit(parent), m_gutter(new Gutter(this))
{
    setViewportMargins(GutterWidth, 0, 0, 0);
    connect(this, &QPlainTextEdit::updateRequest, this, &SourceEditor::scrollGutter);
    // Typing, clearing and setting the text decide by what the pane shows.
    connect(document(), &QTextDocument::contentsChanged, this,
            [this] { m_holdsLines = !document()->isEmpty(); });
}

void SourceEditor::appendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // One edit for all lines keeps long generated files fast to show.
    end.beginEditBlock();
    // The first line goes into the block an empty document already has; a new block here would put
    // a blank line on top.
    if (m_holdsLines)
        end.insertBlock();
    end.insertText(lines.join(QLatin1Char('\n')));
    end.endEditBlock();
    // Set after the edit block, whose end may run the contentsChanged handler. Appending one empty
    // line leaves the document empty, so the handler alone would leave the flag false and lines()
    // would lose that line.
    m_holdsLines = true;
}

QStringList SourceEditor::lines() const
{
    QStringList lines;
    if (!m_holdsLines)
        return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void SourceEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    m_gutter->setGeometry(contents.left(), contents.top(), GutterWidth, contents.height());
}

void SourceEditor::scrollGutter(const QRect &rect, int dy)
{
    // A scroll moves the painted numbers and repaints just the uncovered strip; with dy 0 the rows
    // of rect are redrawn.
    if (dy != 0)
        m_gutter->scroll(0, dy);
    else
        m_gutter->update(0, rect.y(), GutterWidth, rect.height());
}

void SourceEditor::paintGutter(QPaintEvent *event)
{
    QPainter painter(m_gutter);
    // The theme's window colour beside its text area, the numbers toned down.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());

    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int lineHeight = fontMetrics().height();
    // Starts at the first visible block and stops below the area to repaint, so the cost does not
    // grow with the document.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, GutterWidth - 4, lineHeight, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
    }
}
