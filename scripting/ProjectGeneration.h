#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ScriptForm;

// Runs generator scripts on every form of a project and writes what each run
// writes to a file of its own: the one function behind `lumora-cli generate`
// and the main window's "Generate all forms". Paths and texts are UTF-8.
//
// Each form's files go into a folder of the output folder named as the form
// file without ".form", so that the files of different forms never meet
// (every form has its MANIFEST.MF). A script names the file it generated in
// its last "Generated ... (FILE)" note, as the shipped generators do.
// Everything is written into a new folder beside the output folder first and
// moved there only when every run has succeeded: a failed or cancelled
// generation leaves the output folder as it was.

struct GeneratorScriptFile {
    std::string name;   // for messages: the script's file name
    std::string source; // UTF-8
};

// A question a script asks with Readln, answered by the words it starts with,
// such as "MIDlet-Vendor" of the manifest generator.
struct ScriptAnswer {
    std::string question;
    std::string answer;
};

// The shipped generators in the Scripts folder, in the order their files
// depend on each other.
inline const char *const ShippedGenerators[] = {"MIDP 2.0 Form.pas", "MIDP 2.0 MIDlet.pas",
                                                "MIDP 2.0 Manifest.pas"};

// The questions the shipped manifest generator asks.
inline const std::string VendorQuestion = "MIDlet-Vendor";
inline const std::string VersionQuestion = "MIDlet-Version";

struct ProjectGenerationJob {
    std::vector<std::string> forms;           // form files
    std::vector<GeneratorScriptFile> scripts; // run on each form in this order
    // Every other question gets the empty answer: the script's default.
    std::vector<ScriptAnswer> answers;
    std::string outputFolder;
};

struct ProjectGenerationHooks {
    // The form at `path` as scripts read it; null, with the reason in `error`.
    std::function<std::unique_ptr<ScriptForm>(const std::string &path, std::string &error)> readForm;
    // A file written into the output folder, once it is there.
    std::function<void(const std::string &path)> written;
    // What the scripts report (their warnings, compile and run-time errors)
    // and why the generation fails, one line each, naming form and script.
    std::function<void(const std::string &line)> message;
    // Called before each run and once at the end, with the runs done and
    // their number; false cancels. May be empty.
    std::function<bool(int done, int total)> progress;
    // Polled while a script runs; true stops it. May be empty.
    std::function<bool()> interrupted;
};

enum class ProjectGenerationOutcome { Written, CompileFailed, RunFailed, Unusable, Cancelled };

ProjectGenerationOutcome generateProject(const ProjectGenerationJob &job,
                                         const ProjectGenerationHooks &hooks);
