/*
 * Walks the user's languages in order of preference and stops at the first that is English or has
 * a program translation. What it installs goes into one list, which the destructor uses to take
 * the same translators off the application.
 */
#include "app/ProgramTranslations.h"

#include "designer/model/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

ProgramTranslations::ProgramTranslations(const QStringList &languages, const QString &folder)
{
    for (const QString &name : languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        auto program = std::make_unique<QTranslator>();
        // Tries "lumora_de_DE", then "lumora_de".
        if (!program->load(locale, QStringLiteral("lumora"), QStringLiteral("_"), folder))
            continue;
        install(std::move(program));
        // Missing when Qt's translations are not installed: Qt's dialogs then stay English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(std::move(qt));
        // Translators installed later are searched first, so going on to a less preferred language
        // would let it override this one.
        return;
    }
}

ProgramTranslations::~ProgramTranslations()
{
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

QString ProgramTranslations::programTranslationsFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("translations"));
}

void ProgramTranslations::install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    // Installing does not hand over ownership, so the list keeps the translator alive. The move
    // comes last because it empties the pointer used above.
    m_installed.push_back(std::move(translator));
}
