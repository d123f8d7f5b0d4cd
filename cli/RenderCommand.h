#pragma once

#include "cli/CliCommand.h"

// lumora-cli render FILE.form -o PREVIEW.png [--project DIR]: paints a form's
// preview as the designer shows it after opening the form, into a PNG file.
// The whole form is written; a form taller than MaxHeight is refused.
class RenderCommand : public CliCommand {
public:
    // About 5,000 items; the picture takes 170 MiB while it is drawn.
    static constexpr int MaxHeight = 200000;

    static constexpr const char *Name = "render";
    static constexpr const char *Usage = "render FILE.form -o PREVIEW.png [--project DIR]";

    QString name() const override { return QString::fromLatin1(Name); }
    QString usage() const override { return QString::fromLatin1(Usage); }
    int execute(const QStringList &arguments) override;
};
