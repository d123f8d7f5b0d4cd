#pragma once

#include "cli/CliCommand.h"
#include "cli/RenderModule.h"

// lumora-cli render FILE.form -o PREVIEW.png [--project DIR]: paints a form's
// preview as the designer shows it after opening the form, into a PNG file.
// The whole form is written; a form taller than MaxHeight is refused.
class RenderCommand : public CliCommand {
public:
    static constexpr int MaxHeight = RenderMaxHeight;

    std::string name() const override;
    std::string usage() const override;
    std::string description() const override;
    int execute(const std::vector<std::string> &arguments) override;
};
