#include "cli/modules/RenderCommand.h"

#include "cli/CommandArguments.h"
#include "cli/modules/FormProject.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/ProgramFolder.h"
#include "designer/model/SafeFileWrite.h"
#include "designer/preview/PreviewRenderer.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>

namespace {

// Written as forms are: a failed write (a full disk) keeps the old file.
bool writePng(const QImage &image, const QString &path, QString &error)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(image))
        error = writer.errorString();
    else if (SafeFileWrite::write(path, png.data(), error))
        return true;
    error = QStringLiteral("cannot write %1: %2").arg(path, error);
    return false;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "lumora-cli render: %s\n", qPrintable(message));
    return CliCommand::UnusableArguments;
}

} // namespace

int RenderCommand::execute(const std::vector<std::string> &arguments)
{
    const std::string output = "-o";
    const std::string projectOption = "--project";
    CommandArguments parsed;
    std::string wrongWords;
    if (CommandArguments::parse(arguments, {output, projectOption}, parsed, wrongWords) &&
        (parsed.file.empty() || !parsed.has(output)))
        wrongWords = "a form file and -o PREVIEW.png are needed";
    if (!wrongWords.empty())
        return fail(QString::fromStdString(wrongWords + "\nusage: lumora-cli " + usage()));

    const QString formPath = QString::fromStdString(parsed.file);
    QString error;
    FormModel model;
    if (!FormFile::load(model, formPath, error))
        return fail(QStringLiteral("cannot read %1: %2").arg(formPath, error));
    // Opening a form in the designer ends with the form itself selected.
    model.unselectAll();
    model.setProjectPath(projectOfForm(formPath, QString::fromStdString(parsed.value(projectOption))));

    PreviewRenderer renderer(programFolder());
    renderer.paint(model, std::nullopt, {0, 0}); // lays the form out: how high is it?
    if (renderer.previewHeight() > MaxHeight)
        return fail(QStringLiteral("the form is %1 pixels high; forms up to %2 pixels high are rendered")
                        .arg(renderer.previewHeight())
                        .arg(MaxHeight));
    renderer.paint(model);
    if (renderer.previewImage().height() != renderer.previewHeight())
        return fail(
            QStringLiteral("not enough memory for a preview %1 pixels high").arg(renderer.previewHeight()));
    for (const QString &notice : renderer.takeNotices())
        std::fprintf(stderr, "lumora-cli render: %s\n", qPrintable(notice));
    if (!writePng(renderer.previewImage(), QString::fromStdString(parsed.value(output)), error))
        return fail(error);
    return Success;
}
