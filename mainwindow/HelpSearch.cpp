#include "mainwindow/HelpSearch.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <utility>

HelpSearch::HelpSearch(QString folder) : m_folder(std::move(folder)) {}

// The pages are read at the first search: the help rarely changes while the
// program runs, and most runs never search.
void HelpSearch::load()
{
    m_loaded = true;
    const QDir folder(m_folder);
    const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QFile page(folder.filePath(file));
        if (!page.open(QIODevice::ReadOnly))
            continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(page.readAll()));
        QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
        if (title.isEmpty())
            title = file;
        m_pages.append(
            {page.fileName(), title, (title + QLatin1Char('\n') + document.toPlainText()).toLower()});
    }
}

QList<HelpSearch::Page> HelpSearch::find(const QString &words)
{
    const QStringList wanted =
        words.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        return {};
    if (!m_loaded)
        load();
    // Pages whose title holds more of the words come first, then those
    // that mention them most: "generator" should find the page about
    // generators before a long page that names them in passing.
    struct Rank {
        int inTitle;
        qsizetype mentions;
        bool operator>(const Rank &other) const
        {
            return inTitle != other.inTitle ? inTitle > other.inTitle : mentions > other.mentions;
        }
    };
    QList<std::pair<Rank, Page>> found;
    for (const Page &page : std::as_const(m_pages)) {
        Rank rank{0, 0};
        for (const QString &word : wanted) {
            const qsizetype count = page.text.count(word);
            if (count == 0) {
                rank.mentions = 0;
                break;
            }
            rank.mentions += count;
            if (page.title.contains(word, Qt::CaseInsensitive))
                ++rank.inTitle;
        }
        if (rank.mentions > 0)
            found.append({rank, page});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<Page> pages;
    for (const auto &entry : std::as_const(found))
        pages.append(entry.second);
    return pages;
}
