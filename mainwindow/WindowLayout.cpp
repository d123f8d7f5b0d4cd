#include "mainwindow/WindowLayout.h"

#include "widgets/UserSettings.h"

#include <QMainWindow>
#include <QScreen>

namespace {

const QString MainWindowGeometryKey = QStringLiteral("MainWindowGeometry");
const QString MainWindowDocksKey = QStringLiteral("MainWindowDocks");
const QString ScriptingWindowSizeKey = QStringLiteral("ScriptingWindowSize");
// Raised when the docks change so much that an old layout no longer fits.
constexpr int DocksVersion = 1;

} // namespace

namespace WindowLayout {

bool restoreMainWindow(QMainWindow &window)
{
    const QSettings settings = userSettings();
    if (!window.restoreGeometry(settings.value(MainWindowGeometryKey).toByteArray()))
        return false;
    // Docks that cannot be put back stay where the program puts them.
    window.restoreState(settings.value(MainWindowDocksKey).toByteArray(), DocksVersion);
    return true;
}

void saveMainWindow(const QMainWindow &window)
{
    QSettings settings = userSettings();
    settings.setValue(MainWindowGeometryKey, window.saveGeometry());
    settings.setValue(MainWindowDocksKey, window.saveState(DocksVersion));
}

void restoreScriptingWindow(QWidget &window)
{
    QSize size = userSettings().value(ScriptingWindowSizeKey).toSize();
    if (!size.isValid())
        return;
    // Saved on a larger screen, it still fits this one.
    if (const QScreen *screen = window.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    window.resize(size);
}

void saveScriptingWindow(const QWidget &window)
{
    userSettings().setValue(ScriptingWindowSizeKey, window.size());
}

} // namespace WindowLayout
