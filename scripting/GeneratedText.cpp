/*
 * Joins lines into one text, reserving the whole size first.
 */
#include "scripting/GeneratedText.h"

std::string generatedText(const std::vector<std::string> &lines)
{
    // "a" and "bc" need 2 + 3 = 5 bytes.
    size_t size = 0;
    for (const std::string &line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string &line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}
