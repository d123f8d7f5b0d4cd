/*
 * Stores and looks up script names regardless of ASCII case: declare() upper-cases its key, while
 * the finders expect a name already upper-cased.
 */
#include "scripting/engine/Symbols.h"

#include "scripting/engine/Text.h"

namespace script {

Symbol *Scopes::declare(Symbol symbol)
{
    const std::string key = asciiUpper(symbol.name);
    Level &level = m_levels.back();
    if (level.names.count(key))
        return nullptr;
    // A deque keeps its elements in place when it grows at the end, so the pointers in `names` and
    // `order` stay valid.
    m_symbols.push_back(std::move(symbol));
    Symbol *stored = &m_symbols.back();
    level.names.emplace(key, stored);
    level.order.push_back(stored);
    return stored;
}

Symbol *Scopes::find(const std::string &upperName) const
{
    // Innermost level first, so a local hides a global.
    for (auto level = m_levels.rbegin(); level != m_levels.rend(); ++level) {
        const auto found = level->names.find(upperName);
        if (found != level->names.end())
            return found->second;
    }
    return nullptr;
}

Symbol *Scopes::findInInnermost(const std::string &upperName) const
{
    const auto found = m_levels.back().names.find(upperName);
    return found == m_levels.back().names.end() ? nullptr : found->second;
}

} // namespace script
