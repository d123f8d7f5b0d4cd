/*
 * Sorts the commands by priority, takes the first negative one for the right key and leaves the
 * rest to the left key as its caption or its menu.
 */
#include "designer/phone/SoftKeys.h"

#include "formrules/ItemValues.h"

#include <algorithm>

namespace {

bool isNegative(const GeneratedCommand &command)
{
    using namespace formrules::CommandTypes;
    return command.type == Back || command.type == Exit || command.type == Cancel || command.type == Stop;
}

} // namespace

SoftKeys SoftKeys::fromCommands(const std::vector<GeneratedCommand> &commands, const QString &menuCaption)
{
    std::vector<GeneratedCommand> byPriority = commands;
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [](const auto &a, const auto &b) { return a.priority < b.priority; });
    SoftKeys keys;
    // The sort makes the first match the one with the smallest number. With EXIT 1 and BACK 2,
    // EXIT goes right and BACK stays for the left key. The caption is copied before the erase,
    // which invalidates the iterator.
    const auto negative = std::find_if(byPriority.cbegin(), byPriority.cend(), isNegative);
    if (negative != byPriority.cend()) {
        keys.right = negative->caption;
        byPriority.erase(negative);
    }
    if (byPriority.size() == 1) {
        keys.left = byPriority.front().caption;
    } else if (byPriority.size() > 1) {
        keys.left = menuCaption;
        keys.leftOpensMenu = true;
        for (const GeneratedCommand &command : byPriority)
            keys.menu << command.caption;
    }
    return keys;
}
