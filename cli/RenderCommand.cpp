/*
 * Turns a form file into a PNG picture: the arguments are parsed, the form is loaded into a model,
 * the renderer paints the model, and its image is written. The steps that can fail report through
 * one shared error text, and the first failure ends the command with the same exit status. The
 * output is touched only after the painting, so bad arguments or an unreadable form leave an
 * existing picture alone.
 */
#include "cli/RenderCommand.h"

#include "designer/FormFile.h"
#include "designer/FormModel.h"
#include "designer/PreviewRenderer.h"
#include "designer/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

// An empty field means that the argument was not given.
struct RenderArguments {
    QString form;
    QString output;
    QString project;
};

// Reads the arguments into `parsed`; on failure says why in `error`.
bool parse(const QStringList &arguments, RenderArguments &parsed, QString &error)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Either option takes the next word whatever it looks like, and a repeated option replaces
        // the earlier value.
        if (argument == QLatin1String("-o") || argument == QLatin1String("--project")) {
            if (i + 1 == arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return false;
            }
            (argument == QLatin1String("-o") ? parsed.output : parsed.project) = arguments.at(++i);
        } else if (argument.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return false;
        } else if (parsed.form.isEmpty()) {
            parsed.form = argument;
        } else {
            error = QStringLiteral("more than one form file given");
            return false;
        }
    }
    if (parsed.form.isEmpty() || parsed.output.isEmpty()) {
        error = QStringLiteral("a form file and -o PREVIEW.png are needed");
        return false;
    }
    return true;
}

// A form lies in the forms folder of its project.
QString defaultProject(const QString &form)
{
    // For /p/forms/a.form this is /p/forms, and one step up gives the project /p; a relative name
    // is first made absolute against the working directory.
    QDir folder = QFileInfo(form).absoluteDir();
    folder.cdUp();
    return folder.absolutePath();
}

bool writePng(const QImage &image, const QString &path, QString &error)
{
    // QSaveFile writes to a temporary file that replaces `path` only at commit(), so the early
    // returns below keep the old picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // The format is named here, so the extension of `path` does not decide it.
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    if (!file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Returns the status so that a caller can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "lumora-cli render: %s\n", qPrintable(message));
    return CliCommand::UnusableArguments;
}

} // namespace

QString RenderCommand::name() const
{
    return QStringLiteral("render");
}

QString RenderCommand::usage() const
{
    return QStringLiteral("render FILE.form -o PREVIEW.png [--project DIR]");
}

int RenderCommand::execute(const QStringList &arguments)
{
    RenderArguments parsed;
    QString error;
    if (!parse(arguments, parsed, error))
        return fail(error + QStringLiteral("\nusage: lumora-cli ") + usage());

    FormModel model;
    if (!FormFile::load(model, parsed.form, error))
        return fail(QStringLiteral("cannot read %1: %2").arg(parsed.form, error));
    // Opening a form in the designer ends with the form itself selected.
    model.UnselectAll();
    const QString project = parsed.project.isEmpty() ? defaultProject(parsed.form) : parsed.project;
    // absolutePath() drops a trailing slash, so `dir` and `dir/` give the same path here, with one
    // slash at its end.
    model.SetProjectPath(QDir(project).absolutePath() + QLatin1Char('/'));

    PreviewRenderer renderer(ProgramFolder());
    renderer.Paint(model);
    if (!writePng(renderer.PreviewImage(), parsed.output, error))
        return fail(error);
    return Success;
}
