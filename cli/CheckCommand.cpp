/*
 * Checks form files, named directly or listed by a project, and prints the problems found by form
 * and line. execute parses the words, loads the form module, gathers the paths and reads each form
 * into a CheckedForm, which keeps the script's records beside the rules that view them. Every form
 * is read before the first rule runs, because the search for class clashes compares the names of
 * all forms. Standard output gets nothing until all checks are done, so an unusable argument or
 * file ends the command with a message on standard error and no partial report.
 */
#include "cli/CheckCommand.h"

#include "cli/CheckReport.h"
#include "cli/CommandArguments.h"
#include "cli/FormModule.h"
#include "cli/ProgramModule.h"
#include "formrules/FormRules.h"
#include "formrules/ProjectRules.h"
#include "scripting/ScriptForm.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The form module's entries `check` uses.
struct FormModuleEntries {
    FormLinesReaderEntry readForm = nullptr;
    ProjectFormsEntry projectForms = nullptr;
    PictureFolderEntry pictureFolder = nullptr;

    // Looks up all three entries and succeeds only when each was found, so execute can call them
    // without testing for null. `error` is written only on failure.
    bool load(std::string &error)
    {
        std::string problems;
        const auto entry = [&problems](const char *name) {
            return loadModuleEntry(LUMORA_FORM_MODULE, LUMORA_INSTALLED_FORM_MODULE, name, problems);
        };
        // The lookup returns an untyped pointer, so each name must be paired with the function
        // type declared for it in FormModule.h. The compiler cannot notice a mix-up.
        readForm = reinterpret_cast<FormLinesReaderEntry>(entry(FormLinesReaderEntryName));
        projectForms = reinterpret_cast<ProjectFormsEntry>(entry(ProjectFormsEntryName));
        pictureFolder = reinterpret_cast<PictureFolderEntry>(entry(PictureFolderEntryName));
        if (readForm && projectForms && pictureFolder)
            return true;
        error = "cannot load the form module: " + problems;
        return false;
    }
};

bool endsWithFormExtension(const std::string &path)
{
    const std::string extension = ".form";
    // Without this test the comparison below would read past the start of a shorter path.
    if (path.size() < extension.size())
        return false;
    // Compares from the last character backwards and lowers only A to Z on the path's side: in
    // "Main.FORM" the M (77) becomes m (109) and matches. The extension itself must therefore stay
    // in lower case.
    return std::equal(extension.rbegin(), extension.rend(), path.rbegin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? char(b + 32) : b); });
}

// A form file as the rules read it. The rules' views point into `script`'s
// records, kept here.
struct CheckedForm {
    std::string path;
    FormLines lines;
    std::unique_ptr<ScriptForm> script;
    std::vector<ScriptForm::Item> items;
    std::vector<ScriptForm::Command> commands;
    std::u16string name;
    formrules::RuleForm rules;

    // Fills the rules from `script` and `lines`, so both must be set before. It appends without
    // clearing and is meant to run once for each form.
    void readRules()
    {
        name = script->formName();
        // All records are copied before any rule is built. A later push_back could move the
        // records and leave the rules' views pointing at freed memory.
        for (int i = 0; i < script->itemCount(); ++i)
            items.push_back(script->item(i));
        // Command slots count from 1, items from 0.
        for (int slot = 1; slot <= script->commandCount(); ++slot)
            commands.push_back(script->command(slot));
        rules.name = name;
        for (const ScriptForm::Item &record : items) {
            formrules::RuleItem &item = rules.items.emplace_back();
            for (const auto &[member, value] : record.texts)
                item.set(member, value);
        }
        for (const ScriptForm::Command &command : commands)
            rules.commands.push_back({command.caption, command.priority, command.ctype});
        // Marks the items whose saved name was replaced, so the items must be in the rules by now.
        // An index outside the list is passed over.
        for (const FormLines::Renamed &renamed : lines.renamed) {
            if (renamed.item >= 0 && size_t(renamed.item) < rules.items.size()) {
                rules.items[size_t(renamed.item)].renamed = true;
                rules.items[size_t(renamed.item)].savedName = renamed.savedName;
            }
        }
    }

    // The line a problem of this form stands on.
    int lineOf(const formrules::Problem &problem) const
    {
        if (problem.item >= 0 && size_t(problem.item) < lines.items.size())
            return lines.items[size_t(problem.item)];
        if (problem.command > 0 && size_t(problem.command) <= lines.commands.size())
            return lines.commands[size_t(problem.command - 1)];
        return std::max(lines.form, 1);
    }
};

void printUsageError(const std::string &usage, const std::string &error)
{
    std::fprintf(stderr, "lumora-cli check: %s\nusage: lumora-cli %s\n", error.c_str(), usage.c_str());
}

} // namespace

std::string CheckCommand::name() const
{
    return "check";
}

std::string CheckCommand::usage() const
{
    return "check [--format text|json] PROJECT|FORM.form...";
}

std::string CheckCommand::description() const
{
    return "Checks forms for what a phone or a build would meet: values a phone refuses\n"
           "(the warnings of the form generator), pictures missing from the project's res\n"
           "folder or named there in another letter case, forms without an EXIT command,\n"
           "DateField time zones other than GMT and UTC, DateFields without a mode, items\n"
           "or commands that give one Java name, forms that give one class, and item\n"
           "names that opening the form replaces (no identifier, or an earlier item's).\n"
           "PROJECT is a project file (.qvp) or its folder: every form of the project is\n"
           "checked. A form's pictures are looked for in the res folder beside its forms\n"
           "folder. Each problem is one line on standard output,\n"
           "  path:line: warning: item, property \"value\": reason\n"
           "\n"
           "  --format text|json  one line per problem (the default), or one JSON object\n"
           "                      {\"problems\": [...]} for tools\n"
           "  -h, --help          shows this text\n"
           "\n"
           "Exit status: 0 no problems, 1 problems found, 3 unusable arguments or files.\n";
}

int CheckCommand::execute(const std::vector<std::string> &arguments)
{
    const std::string formatOption = "--format";
    CommandArguments parsed;
    std::string error;
    const bool manyFiles = true;
    // The test for a missing file runs only when parsing succeeded, so it cannot replace the
    // parser's own message. From here on a non-empty `error` is what marks failure.
    if (CommandArguments::parse(arguments, {formatOption}, parsed, error, {}, manyFiles) &&
        parsed.files.empty())
        error = "a project or a form file is needed";
    const std::string format = parsed.value(formatOption, "text");
    if (error.empty() && format != "text" && format != "json")
        error = "--format takes text or json";
    if (!error.empty()) {
        printUsageError(usage(), error);
        return UnusableArguments;
    }
    FormModuleEntries module;
    if (!module.load(error)) {
        std::fprintf(stderr, "lumora-cli: %s\n", error.c_str());
        return UnusableArguments;
    }

    // A form named twice is checked once: it would clash with itself.
    std::vector<std::string> formPaths;
    // The search keeps the paths in the order they were first named, which is also the order of
    // the report. It covers forms that come from a project as well, so naming a project and one of
    // its forms adds no second copy.
    const auto addForm = [&formPaths](const std::string &path) {
        if (std::find(formPaths.begin(), formPaths.end(), path) == formPaths.end())
            formPaths.push_back(path);
    };
    for (const std::string &argument : parsed.files) {
        // Anything without the form extension is taken for a project, and the module decides
        // whether it is one.
        if (endsWithFormExtension(argument)) {
            addForm(argument);
            continue;
        }
        std::vector<std::string> projectForms;
        if (!module.projectForms(argument, projectForms, error)) {
            std::fprintf(stderr, "lumora-cli: %s: %s\n", argument.c_str(), error.c_str());
            return UnusableArguments;
        }
        std::for_each(projectForms.begin(), projectForms.end(), addForm);
    }

    // The vector gets its full size at once and does not grow later. The views into each form's
    // name, held by its rules and by formNames, rely on the elements staying where they are.
    std::vector<CheckedForm> forms(formPaths.size());
    for (size_t i = 0; i < forms.size(); ++i) {
        CheckedForm &form = forms[i];
        form.path = formPaths[i];
        // The module hands over the form for the caller to delete, so it goes straight into the
        // unique_ptr. Null means failure, with the reason in `error`.
        form.script.reset(module.readForm(form.path, form.lines, error));
        if (!form.script) {
            std::fprintf(stderr, "lumora-cli: %s: %s\n", form.path.c_str(), error.c_str());
            return UnusableArguments;
        }
        form.readRules();
    }

    std::vector<std::vector<formrules::Problem>> problemsOf(forms.size());
    std::vector<std::u16string_view> formNames;
    for (size_t i = 0; i < forms.size(); ++i) {
        // Looked up anew for each form, because the forms on one command line may belong to
        // different projects. The rules only borrow the folder, which is deleted at the end of the
        // round.
        const std::unique_ptr<formrules::PictureFolder> pictures(module.pictureFolder(forms[i].path));
        problemsOf[i] = formrules::formProblems(forms[i].rules, pictures.get());
        formNames.push_back(forms[i].name);
    }
    // clash.form is an index into formNames, which was filled in the order of `forms`, so it also
    // picks the right list in problemsOf.
    for (formrules::ClassClash &clash : formrules::classClashes(formNames))
        problemsOf[size_t(clash.form)].push_back(std::move(clash.problem));

    std::vector<FoundProblem> found;
    for (size_t i = 0; i < forms.size(); ++i) {
        const size_t first = found.size();
        for (formrules::Problem &problem : problemsOf[i])
            found.push_back({forms[i].path, forms[i].lineOf(problem), std::move(problem)});
        // Sorts only the part this form added, so the forms keep their order. The sort is stable:
        // problems on one line stay in the order the rules gave them, with class clashes last.
        std::stable_sort(found.begin() + std::ptrdiff_t(first), found.end(),
                         [](const FoundProblem &a, const FoundProblem &b) { return a.line < b.line; });
    }
    const std::string report = format == "json" ? jsonReport(found) : compilerStyleReport(found);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return found.empty() ? Success : ProblemsFound;
}
