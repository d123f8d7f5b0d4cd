/*
 * Runs generator scripts over every form of a project and leaves the writing of files to
 * generateProject. execute gathers a job from the words: the output folder, the answers, the
 * scripts' sources and the form paths. It then supplies hooks through which the generation reads
 * forms, reports and asks whether to stop. Everything the job needs is read before the generation
 * starts, so a missing script or project ends the command early. The outcome is finally turned
 * into an exit status.
 */
#include "cli/GenerateCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CtrlCStopsScript.h"
#include "cli/FormModule.h"
#include "cli/ProgramModule.h"

#include "scripting/ProjectGeneration.h"
#include "scripting/ScriptForm.h"
#include "scripting/engine/Text.h"
#include "textio/FileBytes.h"
#include "textio/TextDecoding.h"

#include <cstdio>
#include <filesystem>

namespace {

// Returns the bare address, or null with the reason in `error`. The caller must cast it to the
// type that belongs to the entry's name.
void *formModuleEntry(const char *entryName, std::string &error)
{
    std::string problems;
    void *entry = loadModuleEntry(LUMORA_FORM_MODULE, LUMORA_INSTALLED_FORM_MODULE, entryName, problems);
    if (!entry)
        error = "cannot load the form module: " + problems;
    return entry;
}

bool readScript(const std::string &path, GeneratorScriptFile &script, std::string &error)
{
    std::string bytes;
    if (!textio::readFileBytes(path, bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    // Only the file name is kept as the script's name, without its folder: "gen/Form.pas" becomes
    // "Form.pas".
    script.name = std::filesystem::u8path(path).filename().u8string();
    // The bytes are decoded first and then encoded again, so the job holds UTF-8.
    script.source = script::toUtf8(textio::decodeText(bytes));
    return true;
}

// Prints the message and returns the status, so that execute can leave with one statement. The
// usage line is added only when it is passed, which execute does for wrong arguments but not for
// files it cannot use.
int fail(const std::string &message, const std::string &usage = std::string())
{
    std::fprintf(stderr, "lumora-cli generate: %s\n", message.c_str());
    if (!usage.empty())
        std::fprintf(stderr, "usage: lumora-cli %s\n", usage.c_str());
    return CliCommand::UnusableArguments;
}

} // namespace

std::string GenerateCommand::name() const
{
    return "generate";
}

std::string GenerateCommand::usage() const
{
    return "generate PROJECT --out DIR [--script SCRIPT.pas]... [--vendor VENDOR] [--version VERSION]";
}

std::string GenerateCommand::description() const
{
    return "Runs the generator scripts on every form of PROJECT (the project's folder or\n"
           "its .qvp file) and writes each script's output to the file its last note\n"
           "names (\"Generated ... (FILE)\"): by default the three shipped generators write\n"
           "CLASS.java, CLASSMIDlet.java and MANIFEST.MF. The files of each form go into\n"
           "a folder of DIR named as the form file, replacing files of the same names.\n"
           "When any script fails, DIR is left as it was.\n"
           "\n"
           "  --out DIR           the folder the files go into; made when missing\n"
           "  --script SCRIPT.pas a script to run instead of the shipped ones; give it\n"
           "                      once for each script, in the order they are to run\n"
           "  --vendor VENDOR     the answer to the question \"MIDlet-Vendor\"\n"
           "  --version VERSION   the answer to the question \"MIDlet-Version\"\n"
           "  -h, --help          shows this text\n"
           "\n"
           "Other questions get the empty answer: the script's default. Each file written\n"
           "is named on standard output; the scripts' warnings and errors go to standard\n"
           "error. Ctrl+C stops the generation (status 2) and leaves DIR as it was.\n"
           "Exit status: 0 success, 1 compile errors, 2 run-time error, 3 unusable\n"
           "arguments or files.\n";
}

int GenerateCommand::execute(const std::vector<std::string> &arguments)
{
    const std::string outOption = "--out";
    const std::string scriptOption = "--script";
    const std::string vendorOption = "--vendor";
    const std::string versionOption = "--version";
    CommandArguments parsed;
    std::string error;
    // The test for the project and --out runs only after a successful parse, so the parser's own
    // message is kept.
    if (CommandArguments::parse(arguments, {outOption, vendorOption, versionOption}, parsed, error,
                                {scriptOption}) &&
        (parsed.file.empty() || !parsed.has(outOption)))
        error = "a project and --out DIR are needed";
    if (!error.empty())
        return fail(error, usage());

    ProjectGenerationJob job;
    job.outputFolder = parsed.value(outOption);
    // Asks whether the option was given, not whether its value is empty: --vendor "" still adds an
    // answer to the job, while leaving the option out adds none.
    if (parsed.has(vendorOption))
        job.answers.push_back({VendorQuestion, parsed.value(vendorOption)});
    if (parsed.has(versionOption))
        job.answers.push_back({VersionQuestion, parsed.value(versionOption)});

    std::vector<std::string> scriptPaths = parsed.values(scriptOption);
    // Any --script replaces the whole shipped set. Without one, the shipped generators are added
    // in the order of their list, and that order is kept in the job.
    if (scriptPaths.empty()) {
        const std::string folder = programFilePath("Scripts", LUMORA_INSTALLED_SCRIPTS);
        if (folder.empty())
            return fail("cannot find the Scripts folder of the program");
        for (const char *shipped : ShippedGenerators)
            scriptPaths.push_back((std::filesystem::u8path(folder) / shipped).u8string());
    }
    for (const std::string &path : scriptPaths) {
        GeneratorScriptFile script;
        if (!readScript(path, script, error))
            return fail(error);
        job.scripts.push_back(script);
    }

    const auto listForms = reinterpret_cast<ProjectFormsEntry>(formModuleEntry(ProjectFormsEntryName, error));
    // Both entries are looked up before the test, and either one missing ends the command.
    const auto readForm = reinterpret_cast<FormReaderEntry>(formModuleEntry(FormReaderEntryName, error));
    if (!listForms || !readForm)
        return fail(error);
    if (!listForms(parsed.file, job.forms, error))
        return fail(parsed.file + ": " + error);

    // The hooks must be complete before generateProject is called. They print finished paths to
    // standard output and messages to standard error, so the list of files can be piped on its
    // own.
    ProjectGenerationHooks hooks;
    // The form's project gives its pictures: the folder above the forms folder.
    hooks.readForm = [readForm](const std::string &path, std::string &reason) {
        // The empty project text makes the reader use the folder above the form's. The module
        // gives the form to the caller, and the unique_ptr takes over deleting it; a null result
        // becomes an empty pointer, with the reason already in `reason`.
        return std::unique_ptr<ScriptForm>(readForm(path, std::string(), reason));
    };
    hooks.written = [](const std::string &path) { std::printf("%s\n", path.c_str()); };
    hooks.message = [](const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    // Must live until the generation has returned, as its destructor puts the old handler back. It
    // is made only now, so Ctrl+C while the scripts and the form list are being read still acts as
    // it did before.
    const CtrlCStopsScript ctrlCStopsScript;
    // Captures nothing, because the flag belongs to the process and not to the object above.
    hooks.interrupted = [] { return CtrlCStopsScript::pressed(); };
    switch (generateProject(job, hooks)) {
    case ProjectGenerationOutcome::Written:
        return Success;
    case ProjectGenerationOutcome::CompileFailed:
        return CompileErrors;
    case ProjectGenerationOutcome::RunFailed:
        return RuntimeError;
    // A stopped generation shares status 2 with a run-time error, as the help text says. The
    // message on standard error tells the two apart.
    case ProjectGenerationOutcome::Cancelled:
        std::fprintf(stderr, "lumora-cli generate: stopped; %s is left as it was\n",
                     job.outputFolder.c_str());
        return RuntimeError;
    // Leaves the switch for the return below. With no default, a compiler can warn when a new
    // outcome has no case.
    case ProjectGenerationOutcome::Unusable:
        break;
    }
    return UnusableArguments;
}
