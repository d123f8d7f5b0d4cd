/*
 * Turns the problems found into the text `check` prints, either as compiler-style lines or as one
 * JSON object. Both forms return UTF-8 and keep the order of the list they are given. The JSON
 * form passes every text through jsonString, which does the quoting.
 */
#include "cli/CheckReport.h"

#include "scripting/engine/Text.h"

#include <cstdio>

namespace {

// These words are the "kind" values tools read in the JSON report, so changing one changes the
// output format. The switch has no default, which lets a compiler warn when a new kind lacks its
// word.
const char *kindName(formrules::Problem::Kind kind)
{
    using Kind = formrules::Problem::Kind;
    switch (kind) {
    case Kind::RefusedValue:
        return "refused-value";
    case Kind::MissingPicture:
        return "missing-picture";
    case Kind::PictureLetterCase:
        return "picture-letter-case";
    case Kind::NoExitCommand:
        return "no-exit-command";
    case Kind::TimeZone:
        return "time-zone";
    case Kind::EmptyMode:
        return "empty-mode";
    case Kind::NameClash:
        return "name-clash";
    case Kind::ClassNameClash:
        return "class-name-clash";
    case Kind::ReplacedName:
        return "replaced-name";
    }
    return "";
}

std::string jsonString(const std::string &utf8)
{
    std::string json = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            json += '\\';
            // The cast matters where char is signed: the bytes of a non-ASCII letter would be
            // negative there, count as below 0x20 and be escaped one by one.
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string jsonString(const std::u16string &text)
{
    return jsonString(script::toUtf8(text));
}

} // namespace

std::string compilerStyleReport(const std::vector<FoundProblem> &problems)
{
    std::string report;
    for (const FoundProblem &found : problems) {
        report += found.path + ':' + std::to_string(found.line) +
                  ": warning: " + script::toUtf8(problemText(found.problem)) + '\n';
    }
    return report;
}

std::string jsonReport(const std::vector<FoundProblem> &problems)
{
    std::string report = "{\"problems\": [";
    for (size_t i = 0; i < problems.size(); ++i) {
        const FoundProblem &found = problems[i];
        const formrules::Problem &problem = found.problem;
        // The separator goes before each entry but the first, so no comma follows the last one,
        // which JSON does not allow.
        report += i > 0 ? ",\n  " : "\n  ";
        report +=
            "{\"file\": " + jsonString(found.path) + ", \"line\": " + std::to_string(found.line) +
            ", \"kind\": " + jsonString(std::string(kindName(problem.kind))) +
            ", \"owner\": " + jsonString(problem.owner) + ", \"property\": " + jsonString(problem.property) +
            ", \"value\": " + jsonString(problem.value) + ", \"reason\": " + jsonString(problem.reason) +
            ", \"written\": " + jsonString(problem.written) +
            ", \"message\": " + jsonString(problemText(problem)) + '}';
    }
    // An empty list closes on the same line, giving {"problems": []}.
    report += problems.empty() ? "]}\n" : "\n]}\n";
    return report;
}
