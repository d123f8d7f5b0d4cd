/*
 * Exports the functions through which a program without Qt reads forms, lists a project's forms
 * and gets the pictures of a form's project. Each one quiets Qt first, turns the UTF-8 paths into
 * QString, does its work with the project and form classes, and hands the results back in types
 * that need no Qt. Objects come back as raw pointers that the caller then owns. The functions that
 * report a reason for failure write `error` only when they fail.
 */
#include "cli/FormModule.h"

#include "cli/modules/FormProject.h"
#include "cli/modules/QuietQt.h"
#include "designer/model/FormFile.h"
#include "designer/model/PictureNames.h"
#include "project/ProjectFile.h"
#include "project/ProjectFolders.h"
#include "scripting/ScriptForm.h"
#include "scripting/forms/LoadedScriptForm.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <type_traits>

namespace {

// The folder of the project that `project` names: the project file's folder,
// or the folder itself when it holds a project file.
bool projectFolderOf(const QString &project, QString &folder, QString &error)
{
    // A folder is accepted by the presence of a project file, without reading it; a project file
    // is itself read, so a damaged one is refused.
    const QFileInfo info(project);
    if (info.isDir()) {
        if (ProjectFolders::projectFiles(project).isEmpty()) {
            error = QStringLiteral("It is no project: the folder holds no project file (*%1).")
                        .arg(ProjectFile::Extension);
            return false;
        }
        folder = project;
        return true;
    }
    // Reading a named pipe would wait for a writer for good.
    if (!info.isFile()) {
        error = info.exists() ? QStringLiteral("It is neither a project file nor a folder.")
                              : QStringLiteral("There is no such project file or folder.");
        return false;
    }
    // The content is not used further: reading only proves that the file is a usable project.
    ProjectFile::Content content;
    if (!ProjectFile::read(project, content, error))
        return false;
    folder = info.path();
    return true;
}

} // namespace

// extern "C" fixes the name that the loader looks up, but the parameters are still C++ types, so
// the module and the program need the same standard library.
extern "C" Q_DECL_EXPORT ScriptForm *lumoraReadForm(const std::string &utf8Path,
                                                    const std::string &utf8Project, std::string &error)
{
    keepQtQuiet();
    const QString path = QString::fromStdString(utf8Path);
    QString reason;
    std::unique_ptr<ScriptForm> form =
        readScriptForm(path, projectOfForm(path, QString::fromStdString(utf8Project)), reason);
    // `reason` is passed on only here, so a successful call leaves the caller's `error` as it was.
    if (!form)
        error = reason.toStdString();
    // Gives up ownership; the caller has to delete the form.
    return form.release();
}

extern "C" Q_DECL_EXPORT ScriptForm *lumoraReadFormLines(const std::string &utf8Path, FormLines &lines,
                                                         std::string &error)
{
    keepQtQuiet();
    const QString path = QString::fromStdString(utf8Path);
    QString reason;
    FormFile::ObjectLines objectLines;
    // Without a project: the pictures as the form names them, which the checks judge.
    std::unique_ptr<ScriptForm> form = readScriptForm(path, QString(), reason, &objectLines);
    if (!form) {
        error = reason.toStdString();
        return nullptr;
    }
    // Replaces whatever `lines` held before; the last member starts empty and is filled by the
    // loop.
    lines = {objectLines.form, objectLines.items, objectLines.commands, {}};
    // The saved names cross over as UTF-16 strings, since the caller has no QString.
    for (const FormFile::ObjectLines::Renamed &renamed : objectLines.renamed)
        lines.renamed.push_back({renamed.item, renamed.savedName.toStdU16String()});
    return form.release();
}

extern "C" Q_DECL_EXPORT bool lumoraProjectForms(const std::string &utf8Project,
                                                 std::vector<std::string> &utf8FormPaths, std::string &error)
{
    keepQtQuiet();
    QString folder;
    QString reason;
    if (!projectFolderOf(QString::fromStdString(utf8Project), folder, reason)) {
        error = reason.toStdString();
        return false;
    }
    const QString formsFolder = ProjectFolders::formsFolder(folder);
    // Cleared only once the project is accepted, so a refused project leaves the caller's list
    // untouched.
    utf8FormPaths.clear();
    // The name is appended directly, so the folder's path has to end in a slash. A project without
    // forms gives an empty list and still true.
    for (const QString &name : ProjectFolders::formFiles(formsFolder))
        utf8FormPaths.push_back(QDir::cleanPath(formsFolder + name).toStdString());
    return true;
}

extern "C" Q_DECL_EXPORT formrules::PictureFolder *lumoraPictureFolder(const std::string &utf8FormPath)
{
    keepQtQuiet();
    // For /p/forms/a.form this is /p/forms/.., the project folder /p; the form itself is not
    // opened.
    const QString projectFolder =
        QFileInfo(QString::fromStdString(utf8FormPath)).dir().filePath(QStringLiteral(".."));
    return new PictureNames(ProjectFolders::pictureFiles(ProjectFolders::imagesFolder(projectFolder)));
}

// The program casts the looked-up address to these types, which no compiler can check across the
// module's border. Here a signature that differs from its declared type stops the build instead of
// breaking the call at run time.
static_assert(std::is_same_v<decltype(&lumoraReadForm), FormReaderEntry>, "the entry lumora-cli looks up");
static_assert(std::is_same_v<decltype(&lumoraReadFormLines), FormLinesReaderEntry>,
              "the entry lumora-cli looks up");
static_assert(std::is_same_v<decltype(&lumoraProjectForms), ProjectFormsEntry>,
              "the entry lumora-cli looks up");
static_assert(std::is_same_v<decltype(&lumoraPictureFolder), PictureFolderEntry>,
              "the entry lumora-cli looks up");
