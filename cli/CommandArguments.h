#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The words after a subcommand: one file named without an option, and options
// that each take a value ("-o PREVIEW.png"), in any order.
struct CommandArguments {
    QString file;
    QHash<QString, QString> options;

    // `valueOptions` are the options the subcommand knows. On failure `error`
    // says what is wrong with the words.
    static bool parse(const QStringList &arguments, const QStringList &valueOptions, CommandArguments &parsed,
                      QString &error);
};
