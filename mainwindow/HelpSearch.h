#pragma once

#include <QList>
#include <QString>

// Full-text search over the help pages of one folder: the pages whose title or
// text holds every word asked for, ignoring case, best match first.
class HelpSearch {
public:
    struct Page {
        QString path;
        QString title;
        QString text; // the page as plain text, lower case
    };

    explicit HelpSearch(QString folder);

    // The pages holding all the words, those with more of them in the title
    // first, then the most mentions; none for no words.
    QList<Page> find(const QString &words);

private:
    void load();

    QString m_folder;
    QList<Page> m_pages;
    bool m_loaded = false;
};
