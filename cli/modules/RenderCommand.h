#pragma once

#include "cli/CliCommand.h"

// lumora-cli render FILE.form -o PREVIEW.png [--project DIR]: paints a form's
// preview as the designer shows it after opening the form, into a PNG file.
// The whole form is written; a form taller than MaxHeight is refused.
class RenderCommand : public CliCommand {
public:
    // About 5,000 items; the picture takes 170 MiB while it is drawn.
    static constexpr int MaxHeight = 200000;

    std::string name() const override;
    std::string usage() const override;
    int execute(const std::vector<std::string> &arguments) override;
};
