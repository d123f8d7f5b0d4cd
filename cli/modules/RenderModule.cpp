#include "cli/RenderModule.h"

#include "cli/modules/QuietQt.h"
#include "cli/modules/RenderCommand.h"

#include <QGuiApplication>

#include <type_traits>

extern "C" Q_DECL_EXPORT int lumoraRender(int &argc, char **argv, const std::vector<std::string> &arguments)
{
    // Rendering needs fonts, but never a display: the platform a desktop
    // session names (xcb without a display) would fail.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    keepQtQuiet();
    QGuiApplication application(argc, argv);
    return RenderCommand().execute(arguments);
}

static_assert(std::is_same_v<decltype(&lumoraRender), RenderEntry>, "the entry lumora-cli looks up");
