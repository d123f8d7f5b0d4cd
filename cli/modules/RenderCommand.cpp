/*
 * Turns a form file into a PNG preview: execute checks the arguments, loads the form, then paints
 * the design view itself or hands over to renderPhone. Faults in the arguments are gathered in
 * wrongWords, where the first one found wins, and are reported with the usage line. Every failure
 * goes through fail, which prints to standard error and gives the exit code; both views end in
 * printNotices and writePng.
 */
#include "cli/modules/RenderCommand.h"

#include "cli/CommandArguments.h"
#include "cli/modules/FormProject.h"

#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "designer/model/ProgramFolder.h"
#include "designer/model/SafeFileWrite.h"
#include "designer/phone/PhoneRenderer.h"
#include "designer/preview/PreviewRenderer.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>

namespace {

// Written as forms are: a failed write (a full disk) keeps the old file.
bool writePng(const QImage &image, const QString &path, QString &error)
{
    // The PNG is encoded in memory first, so a failed encoding never touches the file at path.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(image))
        error = writer.errorString();
    else if (SafeFileWrite::write(path, png.data(), error))
        return true;
    // The two-argument arg fills both places in one pass, so a path containing %2 stays as it is.
    error = QStringLiteral("cannot write %1: %2").arg(path, error);
    return false;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "lumora-cli render: %s\n", qPrintable(message));
    return CliCommand::UnusableArguments;
}

void printNotices(const QStringList &notices)
{
    for (const QString &notice : notices)
        std::fprintf(stderr, "lumora-cli render: %s\n", qPrintable(notice));
}

} // namespace

int RenderCommand::execute(const std::vector<std::string> &arguments)
{
    const std::string output = "-o";
    const std::string projectOption = "--project";
    const std::string viewOption = "--view";
    const std::string deviceOption = "--device";
    CommandArguments parsed;
    std::string wrongWords;
    // The check for the file and -o runs only after a successful parse, so it cannot overwrite
    // what parse put in wrongWords.
    if (CommandArguments::parse(arguments, {output, projectOption, viewOption, deviceOption}, parsed,
                                wrongWords) &&
        (parsed.file.empty() || !parsed.has(output)))
        wrongWords = "a form file and -o PREVIEW.png are needed";
    const std::string view = parsed.value(viewOption, "design");
    if (wrongWords.empty() && view != "design" && view != "phone")
        wrongWords = "--view takes design or phone, not \"" + view + "\"";
    if (wrongWords.empty() && parsed.has(deviceOption) && view != "phone")
        wrongWords = "--device needs --view phone";
    // Read for the design view too, where the default size applies; an empty result ends in fail
    // below, so *device holds a value later on.
    const std::optional<DeviceProfile> device =
        DeviceProfiles::fromName(QString::fromStdString(parsed.value(deviceOption, "240x320")));
    static_assert(MinDeviceSide == DeviceProfiles::MinSide && MaxDeviceSide == DeviceProfiles::MaxSide,
                  "the help names the sizes the profiles take");
    if (wrongWords.empty() && !device)
        wrongWords = "--device takes a screen size WxH from " + std::to_string(MinDeviceSide) + "x" +
                     std::to_string(MinDeviceSide) + " to " + std::to_string(MaxDeviceSide) + "x" +
                     std::to_string(MaxDeviceSide) + " such as 240x320, not \"" + parsed.value(deviceOption) +
                     "\"";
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

    if (view == "phone")
        return renderPhone(model, *device, QString::fromStdString(parsed.value(output)));

    PreviewRenderer renderer(programFolder());
    renderer.paint(model, std::nullopt, {0, 0}); // lays the form out: how high is it?
    // Checked between the two paintings: the band from 0 to 0 above has no rows, so a form that is
    // too tall is refused before its full picture is painted.
    if (renderer.previewHeight() > MaxHeight)
        return fail(QStringLiteral("the form is %1 pixels high; forms up to %2 pixels high are rendered")
                        .arg(renderer.previewHeight())
                        .arg(MaxHeight));
    renderer.paint(model);
    // An image shorter than the laid-out form would give a cut-off PNG with a success code.
    if (renderer.previewImage().height() != renderer.previewHeight())
        return fail(
            QStringLiteral("not enough memory for a preview %1 pixels high").arg(renderer.previewHeight()));
    // Notices leave the exit code alone: a form with a picture that cannot be shown still gives a
    // PNG.
    printNotices(renderer.takeNotices());
    if (!writePng(renderer.previewImage(), QString::fromStdString(parsed.value(output)), error))
        return fail(error);
    return Success;
}

int RenderCommand::renderPhone(const FormModel &model, const DeviceProfile &device, const QString &output)
{
    PhoneRenderer renderer(programFolder());
    // The order matters: layOut works for the profile set before it, and the image shows that
    // layout.
    renderer.setProfile(device);
    renderer.layOut(model);
    const QImage image = renderer.image();
    if (image.isNull())
        return fail(QStringLiteral("not enough memory for the phone view"));
    printNotices(renderer.takeNotices());
    QString error;
    if (!writePng(image, output, error))
        return fail(error);
    return Success;
}
