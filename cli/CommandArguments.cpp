/*
 * Sorts the words after a subcommand into files and options with values, in one pass from left to
 * right. Parsing stops at the first word that does not fit and leaves what was read before it in
 * `parsed`.
 */
#include "cli/CommandArguments.h"

#include <algorithm>

std::string CommandArguments::value(const std::string &option, const std::string &fallback) const
{
    const auto found = options.find(option);
    return found == options.end() ? fallback : found->second;
}

bool CommandArguments::parse(const std::vector<std::string> &arguments,
                             const std::vector<std::string> &valueOptions, CommandArguments &parsed,
                             std::string &error, bool manyFiles)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (std::find(valueOptions.begin(), valueOptions.end(), argument) != valueOptions.end()) {
            if (i + 1 == arguments.size()) {
                error = argument + " needs a value";
                return false;
            }
            if (parsed.has(argument)) {
                error = argument + " given twice";
                return false;
            }
            // Takes the next word as the value and steps over it, whatever it looks like: in
            // "--format json A.form" the loop goes on at A.form.
            parsed.options[argument] = arguments[++i];
        } else if (!argument.empty() && argument[0] == '-') {
            error = "unknown option " + argument;
            return false;
        } else if (parsed.files.empty() || manyFiles) {
            parsed.files.push_back(argument);
            parsed.file = parsed.files.front();
        } else {
            error = "more than one file given";
            return false;
        }
    }
    return true;
}
