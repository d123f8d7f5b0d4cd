#include "app/Program.h"
#include "app/ProgramTranslations.h"
#include "mainwindow/MainWindow.h"
#include "project/ProjectLifecycle.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Varnholt Lumora, the designer for the screens of Java ME (MIDP) applications."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("path"),
                                 QStringLiteral("A project file (.qvp), a project folder, or a form file "
                                                "(.form) to open."),
                                 QStringLiteral("[path]"));
}

// Help and version are printed without a window system: they work in a
// terminal with no display too.
bool asksForTextOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("lumora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (asksForTextOnly(argc, argv)) {
        const QCoreApplication textOnly(argc, argv);
        parser.process(textOnly); // prints and ends the program
    }

    QApplication app(argc, argv);
    parser.process(app); // an unknown option ends the program with status 1
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1) {
        std::fprintf(stderr, "lumora: one path to open, not %d\n", int(paths.size()));
        return 1;
    }
    // The icon of the desktop entry, for the windows too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/lumora.svg")));
    // Before any window is built: the windows take their texts when they are made.
    const ProgramTranslations translations(QLocale::system().uiLanguages(),
                                           ProgramTranslations::programTranslationsFolder());
    QtDialogs dialogs;
    Program program(dialogs);
    program.start();
    program.mainWindow()->show();
    if (!paths.isEmpty())
        program.mainWindow()->lifecycle().openGivenPath(paths.first());
    return app.exec();
}
