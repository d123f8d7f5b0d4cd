#pragma once

#include "cli/RenderModule.h"

// lumora-cli render FILE.form -o PREVIEW.png [--project DIR]: paints a form's
// preview as the designer shows it after opening the form, into a PNG file.
// The whole form is written; a form taller than MaxHeight is refused.
class RenderCommand : public RenderCommandText {
public:
    int execute(const std::vector<std::string> &arguments) override;
};
