#include "scripting/ProjectGeneration.h"

#include "scripting/GeneratedText.h"
#include "scripting/GeneratorRun.h"
#include "scripting/ScriptForm.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string CompiledEntry = "Source script succesfully compiled";
const std::string ExecutedEntry = "Source script succesfully executed";
const std::string GeneratedNote = "Generated ";
const std::string FormExtension = ".form";

fs::path pathOf(const std::string &utf8)
{
    return fs::u8path(utf8);
}

std::string utf8Of(const fs::path &path)
{
    return path.u8string();
}

std::string lowerAscii(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The file a note "Generated ... (FILE)" names; empty for any other entry.
std::string notedFileName(const std::string &entry)
{
    if (entry.compare(0, GeneratedNote.size(), GeneratedNote) != 0 || entry.back() != ')')
        return std::string();
    const size_t open = entry.rfind(" (");
    return open == std::string::npos ? std::string() : entry.substr(open + 2, entry.size() - open - 3);
}

// A script names its file, so the name must not reach another folder, hide
// the file or mean something else on another system.
bool isPlainFileName(const std::string &name)
{
    const auto plain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '$' ||
               c == ' ';
    };
    return !name.empty() && name.size() <= 255 && name.front() != '.' && name.front() != ' ' &&
           name.back() != ' ' && name.back() != '.' && std::all_of(name.begin(), name.end(), plain);
}

// The answer to a question that starts with the words of a ScriptAnswer.
std::string answerFor(const std::vector<ScriptAnswer> &answers, const std::string &question)
{
    for (const ScriptAnswer &answer : answers) {
        const size_t length = answer.question.size();
        if (question.compare(0, length, answer.question) == 0 &&
            (question.size() == length || question[length] == ' '))
            return answer.answer;
    }
    return std::string();
}

// The folder of a form's files: the form file's name without ".form".
std::string formFolderName(const std::string &form)
{
    std::string name = utf8Of(pathOf(form).filename());
    if (name.size() > FormExtension.size() &&
        lowerAscii(name.substr(name.size() - FormExtension.size())) == FormExtension)
        name.resize(name.size() - FormExtension.size());
    return name;
}

// Why a form's files cannot go into `folder` of the output folder, given the
// folders (in lower case) earlier forms took; empty when they can. "..form"
// and "...form" would put theirs into the output folder itself or beside it,
// over files of the user's.
std::string folderRefusal(const std::string &folder, const std::vector<std::string> &taken)
{
    if (folder.empty() || folder == "." || folder == "..")
        return "its files would go into \"" + folder +
               "\", which is no folder of its own inside the output folder; rename the form";
    if (std::find(taken.begin(), taken.end(), lowerAscii(folder)) != taken.end())
        return "another form's files go into the folder " + folder + " already";
    return std::string();
}

// A new, empty folder beside `target`, named after it.
bool makeStagingFolder(const fs::path &target, fs::path &staging, std::string &error)
{
    const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code failure;
    fs::create_directories(parent, failure);
    if (failure) {
        error = "cannot create " + utf8Of(parent) + ": " + failure.message();
        return false;
    }
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        staging =
            parent / fs::u8path("." + utf8Of(target.filename()) + ".generating-" + std::to_string(random()));
        if (fs::create_directory(staging, failure))
            return true;
        if (failure)
            break;
    }
    error =
        "cannot create a folder in " + utf8Of(parent) + (failure ? ": " + failure.message() : std::string());
    return false;
}

bool writeLines(const fs::path &path, const std::vector<std::string> &lines, std::string &error)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << generatedText(lines);
    file.close();
    if (!file) {
        error = "cannot write " + utf8Of(path);
        return false;
    }
    return true;
}

// One file of the generation: the folder of its form and its name.
struct GeneratedFile {
    std::string folder;
    std::string name;
};

// Whether the files can be moved into `target` without replacing a folder by
// a file or the other way round; else why not.
bool fitsInto(const fs::path &target, const std::vector<GeneratedFile> &files, std::string &error)
{
    std::error_code failure;
    for (const GeneratedFile &file : files) {
        const fs::path folder = target / fs::u8path(file.folder);
        const fs::path path = folder / fs::u8path(file.name);
        if (fs::exists(folder, failure) && !fs::is_directory(folder, failure))
            error = utf8Of(folder) + " is not a folder";
        else if (fs::is_directory(path, failure))
            error = utf8Of(path) + " is a folder";
        if (!error.empty())
            return false;
    }
    return true;
}

// Moves the staged files into `target`: the whole folder when `target` does
// not exist yet, else file by file, replacing files of the same names.
bool moveInto(const fs::path &staging, const fs::path &target, const std::vector<GeneratedFile> &files,
              std::string &error)
{
    std::error_code failure;
    if (!fs::exists(target, failure)) {
        fs::rename(staging, target, failure);
    } else {
        for (const GeneratedFile &file : files) {
            const fs::path folder = target / fs::u8path(file.folder);
            if (!fs::exists(folder, failure) && !fs::create_directory(folder, failure) && failure)
                break;
            fs::rename(staging / fs::u8path(file.folder) / fs::u8path(file.name),
                       folder / fs::u8path(file.name), failure);
            if (failure)
                break;
        }
    }
    if (failure)
        error = "cannot move the files into " + utf8Of(target) + ": " + failure.message();
    return !failure;
}

} // namespace

ProjectGenerationOutcome generateProject(const ProjectGenerationJob &job, const ProjectGenerationHooks &hooks)
{
    const auto message = [&](const std::string &line) {
        if (hooks.message)
            hooks.message(line);
    };
    const fs::path target = pathOf(job.outputFolder);
    std::error_code failure;
    if (fs::exists(target, failure) && !fs::is_directory(target, failure)) {
        message(job.outputFolder + " is not a folder");
        return ProjectGenerationOutcome::Unusable;
    }
    fs::path staging;
    std::string error;
    if (!makeStagingFolder(target, staging, error)) {
        message(error);
        return ProjectGenerationOutcome::Unusable;
    }
    // Whatever happens, nothing of the staging folder is left behind.
    struct RemoveStaging {
        fs::path folder;
        ~RemoveStaging()
        {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removeStaging{staging};

    ProjectGenerationOutcome outcome = ProjectGenerationOutcome::Written;
    const auto fail = [&outcome](ProjectGenerationOutcome why) {
        if (outcome == ProjectGenerationOutcome::Written)
            outcome = why;
    };
    const auto cancelled = [&hooks](int done, int total) {
        return (hooks.progress && !hooks.progress(done, total)) || (hooks.interrupted && hooks.interrupted());
    };
    const int total = int(job.forms.size() * job.scripts.size());
    int done = 0;
    std::vector<GeneratedFile> files;
    std::vector<std::string> folders; // in lower case: a folder of the target may ignore case
    for (const std::string &form : job.forms) {
        const std::string folder = formFolderName(form);
        const int runsLeft = done + int(job.scripts.size());
        // A form whose files have no folder of their own is not even read.
        std::string refusal = folderRefusal(folder, folders);
        std::unique_ptr<ScriptForm> scriptForm;
        if (refusal.empty()) {
            scriptForm = hooks.readForm(form, error);
            if (!scriptForm)
                refusal = error;
        }
        if (!refusal.empty()) {
            message(form + ": " + refusal);
            fail(ProjectGenerationOutcome::Unusable);
            done = runsLeft;
            continue;
        }
        folders.push_back(lowerAscii(folder));
        std::vector<std::string> names; // of this form's files, in lower case
        for (const GeneratorScriptFile &script : job.scripts) {
            if (cancelled(done, total))
                return ProjectGenerationOutcome::Cancelled;
            const std::string where = form + ": " + script.name + ": ";
            std::vector<std::string> lines;
            std::string fileName;
            GeneratorHooks run;
            run.sourceLine = [&lines](const std::string &line) { lines.push_back(line); };
            run.readln = [&job](const std::string &question) { return answerFor(job.answers, question); };
            run.output = [&](const std::string &entry) {
                if (entry == CompiledEntry || entry == ExecutedEntry)
                    return;
                if (const std::string noted = notedFileName(entry); !noted.empty())
                    fileName = noted;
                else
                    message(where + entry);
            };
            run.interrupted = hooks.interrupted;
            const GeneratorOutcome ran = runGenerator(script.source, *scriptForm, run);
            ++done;
            if (hooks.interrupted && hooks.interrupted())
                return ProjectGenerationOutcome::Cancelled;
            if (ran == GeneratorOutcome::CompileFailed) // so on every form
                return ProjectGenerationOutcome::CompileFailed;
            if (ran == GeneratorOutcome::RunFailed) {
                fail(ProjectGenerationOutcome::RunFailed);
                continue;
            }
            if (fileName.empty())
                error = "names no file to write: its last note must be \"Generated ... (FILE)\"";
            else if (!isPlainFileName(fileName))
                error = "names the file \"" + fileName + "\", which is no plain file name";
            else if (std::find(names.begin(), names.end(), lowerAscii(fileName)) != names.end())
                error = "writes " + fileName + ", as an earlier script did";
            else
                error.clear();
            if (!error.empty()) {
                message(where + error);
                fail(ProjectGenerationOutcome::RunFailed);
                continue;
            }
            names.push_back(lowerAscii(fileName));
            const fs::path formFolder = staging / fs::u8path(folder);
            fs::create_directory(formFolder, failure);
            if (!writeLines(formFolder / fs::u8path(fileName), lines, error)) {
                message(error);
                return ProjectGenerationOutcome::Unusable;
            }
            files.push_back({folder, fileName});
        }
    }
    if (cancelled(done, total))
        return ProjectGenerationOutcome::Cancelled;
    if (outcome != ProjectGenerationOutcome::Written)
        return outcome;
    error.clear();
    if (!fitsInto(target, files, error) || !moveInto(staging, target, files, error)) {
        message(error);
        return ProjectGenerationOutcome::Unusable;
    }
    if (hooks.written) {
        for (const GeneratedFile &file : files)
            hooks.written(utf8Of(target / fs::u8path(file.folder) / fs::u8path(file.name)));
    }
    return ProjectGenerationOutcome::Written;
}
