/*
 * Formats compile messages and run-time errors as one line each, with the kind and the row:column
 * position in front of the text.
 */
#include "scripting/engine/Messages.h"

namespace script {

std::string CompileMessage::toString() const
{
    const char *kindName = kind == Kind::Error ? "Error" : kind == Kind::Warning ? "Warning" : "Hint";
    return std::string("[") + kindName + "] (" + std::to_string(row) + ":" + std::to_string(col) +
           "): " + text;
}

std::string RuntimeError::toString() const
{
    return "Runtime error (" + std::to_string(row) + ":" + std::to_string(col) + "): " + text;
}

} // namespace script
