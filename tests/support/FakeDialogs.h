#pragma once

#include "widgets/Dialogs.h"

#include <QQueue>
#include <QStringList>

// Answers the program's dialogs from queues and records what was shown, as
// "kind|caption|text" lines. An unanswered question is answered No, an
// unanswered input or file dialog is cancelled.
class FakeDialogs : public Dialogs {
public:
    QStringList shown;
    QQueue<bool> questionAnswers;
    QQueue<QString> textAnswers; // a null QString cancels
    QQueue<QString> fileAnswers;
    QQueue<QString> folderAnswers;
    QStringList startFolders; // of the file and folder dialogs, in order
    QStringList noByDefault;  // captions of the questions whose default answer is No

    void information(QWidget *, const QString &caption, const QString &text) override
    {
        record(QStringLiteral("information"), caption, text);
    }
    void error(QWidget *, const QString &caption, const QString &text) override
    {
        record(QStringLiteral("error"), caption, text);
    }
    bool question(QWidget *, const QString &caption, const QString &text,
                  DefaultAnswer defaultAnswer) override
    {
        record(QStringLiteral("question"), caption, text);
        if (defaultAnswer == DefaultAnswer::No)
            noByDefault.append(caption);
        return !questionAnswers.isEmpty() && questionAnswers.dequeue();
    }
    bool textInput(QWidget *, const QString &title, const QString &prompt, QString &text) override
    {
        record(QStringLiteral("input"), title, prompt);
        const QString answer = textAnswers.isEmpty() ? QString() : textAnswers.dequeue();
        if (answer.isNull())
            return false;
        text = answer;
        return true;
    }
    QString openFile(QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        startFolders.append(folder);
        record(QStringLiteral("openFile"), caption, filter);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString chooseFolder(QWidget *, const QString &caption, const QString &folder) override
    {
        startFolders.append(folder);
        record(QStringLiteral("chooseFolder"), caption, QString());
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }

private:
    void record(const QString &kind, const QString &caption, const QString &text)
    {
        shown.append(kind + QLatin1Char('|') + caption + QLatin1Char('|') + text);
    }
};
