#pragma once

#include <map>
#include <string>
#include <vector>

// The words after a subcommand: the files named without an option (one,
// unless the subcommand takes more), and options that each take a value
// ("-o PREVIEW.png"), in any order.
struct CommandArguments {
    std::string file;               // the first file
    std::vector<std::string> files; // every file, in order
    std::map<std::string, std::string> options;

    bool has(const std::string &option) const { return options.count(option) > 0; }
    // The option's value, or `fallback` when it was not given.
    std::string value(const std::string &option, const std::string &fallback = {}) const;

    // `valueOptions` are the options the subcommand knows. On failure `error`
    // says what is wrong with the words.
    static bool parse(const std::vector<std::string> &arguments, const std::vector<std::string> &valueOptions,
                      CommandArguments &parsed, std::string &error, bool manyFiles = false);
};
