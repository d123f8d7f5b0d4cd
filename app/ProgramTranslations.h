#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The program's texts and Qt's own (standard buttons, file dialogs) in the
// first of the user's languages that the program speaks. English is the
// language of the sources: a user who puts English before a translated
// language gets English. Installed on the application while this object lives.
class ProgramTranslations {
public:
    // `languages` as QLocale::uiLanguages() names them, most preferred first;
    // the program's .qm files lie in `folder`.
    ProgramTranslations(const QStringList &languages, const QString &folder);
    ~ProgramTranslations();

    ProgramTranslations(const ProgramTranslations &) = delete;
    ProgramTranslations &operator=(const ProgramTranslations &) = delete;

    // The folder of the program's .qm files, beside its other files.
    static QString programTranslationsFolder();

private:
    void install(std::unique_ptr<QTranslator> translator);

    std::vector<std::unique_ptr<QTranslator>> m_installed;
};
