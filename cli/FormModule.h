#pragma once

#include <string>
#include <vector>

class ScriptForm;
namespace formrules {
class PictureFolder;
}

// The entries of the form module, which reads form files and projects with
// the program's own code: `run --form` loads it, so that a script run
// without a form starts without Qt. Paths are UTF-8.

// Gives the form at `utf8Path` as scripts read it, for the caller to delete,
// or null with the reason in `error`. Its pictures are those of the project
// at `utf8Project`; empty: the folder above the form's.
using FormReaderEntry = ScriptForm *(*)(const std::string &utf8Path, const std::string &utf8Project,
                                        std::string &error);
constexpr const char *FormReaderEntryName = "lumoraReadForm";

// Where the objects of a form file stand: the numbers (from 1) of the form's
// line (0 when there is none), of each item's line and of each used command
// slot's line.
struct FormLines {
    int form = 0;
    std::vector<int> items;
    std::vector<int> commands;
    // The items that did not keep the name their line gives: the item's
    // index and that name.
    struct Renamed {
        int item;
        std::u16string savedName;
    };
    std::vector<Renamed> renamed;
};
// As FormReaderEntry, and where each object stands in the file.
using FormLinesReaderEntry = ScriptForm *(*)(const std::string &utf8Path, FormLines &lines,
                                             std::string &error);
constexpr const char *FormLinesReaderEntryName = "lumoraReadFormLines";

// The form files of a project, named by its project file or by its folder,
// in the order the project explorer lists them; false, with the reason in
// `error`, when it is no project.
using ProjectFormsEntry = bool (*)(const std::string &utf8Project, std::vector<std::string> &utf8FormPaths,
                                   std::string &error);
constexpr const char *ProjectFormsEntryName = "lumoraProjectForms";

// The pictures of the project a form file belongs to, the folder above the
// form's folder, for the caller to delete.
using PictureFolderEntry = formrules::PictureFolder *(*)(const std::string &utf8FormPath);
constexpr const char *PictureFolderEntryName = "lumoraPictureFolder";
