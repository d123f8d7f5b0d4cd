#pragma once

#include "cli/CliCommand.h"

// lumora-cli render FILE.form -o PREVIEW.png [--project DIR]: paints a form's
// preview as the designer shows it after opening the form, into a PNG file.
class RenderCommand : public CliCommand {
public:
    QString name() const override;
    QString usage() const override;
    int execute(const QStringList &arguments) override;
};
