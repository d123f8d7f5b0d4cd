#pragma once

#include "widgets/Dialogs.h"

// The dialogs of a benchmark: no message is expected; any that comes is dropped.
class SilentDialogs : public Dialogs {
public:
    void information(QWidget *, const QString &, const QString &) override {}
    void error(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &, const QString &, DefaultAnswer) override { return false; }
    bool textInput(QWidget *, const QString &, const QString &, QString &) override { return false; }
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(QWidget *, const QString &, const QString &) override { return {}; }
};
