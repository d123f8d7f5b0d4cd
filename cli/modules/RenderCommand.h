#pragma once

#include "cli/RenderModule.h"

class FormModel;
class QString;
struct DeviceProfile;

// lumora-cli render FILE.form -o PREVIEW.png [--project DIR] [--view design|phone]
// [--device WxH]: paints a form's preview as the designer shows it after opening
// the form, into a PNG file. The design view writes the whole form, and refuses
// a form taller than MaxHeight; the phone view one screenful of the device.
class RenderCommand : public RenderCommandText {
public:
    int execute(const std::vector<std::string> &arguments) override;

private:
    static int renderPhone(const FormModel &model, const DeviceProfile &device, const QString &output);
};
