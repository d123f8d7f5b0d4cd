#include "cli/RenderLauncher.h"

#include "cli/RenderCommand.h"
#include "cli/RenderModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>

namespace {

// The module's file in the program's folder (the build tree, a copied
// program) or in the folder the package installs it to.
QStringList moduleCandidates(int &argc, char **argv)
{
    QString programFolder;
    {
        // Only an application object knows the program's path everywhere;
        // the module makes the GUI application once this one is gone.
        const QCoreApplication probe(argc, argv);
        programFolder = QCoreApplication::applicationDirPath();
    }
    const QDir folder(programFolder);
    return {folder.filePath(QStringLiteral(LUMORA_RENDER_MODULE)),
            folder.filePath(QStringLiteral(LUMORA_INSTALLED_RENDER_MODULE))};
}

} // namespace

QString RenderLauncher::name() const
{
    return QString::fromLatin1(RenderCommand::Name);
}

QString RenderLauncher::usage() const
{
    return QString::fromLatin1(RenderCommand::Usage);
}

int RenderLauncher::execute(const QStringList &arguments)
{
    QStringList problems;
    for (const QString &path : moduleCandidates(m_argc, m_argv)) {
        QLibrary module(path);
        if (!module.load()) {
            problems << module.errorString();
            continue;
        }
        if (const auto entry = reinterpret_cast<RenderEntry>(module.resolve(RenderEntryName)))
            return entry(m_argc, m_argv, arguments);
        problems << module.errorString();
    }
    std::fprintf(stderr, "lumora-cli render: cannot load the render module: %s\n",
                 qPrintable(problems.join(QStringLiteral("; "))));
    return UnusableArguments;
}
