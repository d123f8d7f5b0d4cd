#include "scripting/forms/LoadedScriptForm.h"

#include "designer/model/FormModel.h"
#include "scripting/forms/ModelScriptForm.h"

namespace {

// A form model and the script API's view of it; the model is a base so that
// it is made before the view that reads it.
struct OwnedModel {
    FormModel model;
};

class LoadedForm final : private OwnedModel, public ModelScriptForm {
public:
    LoadedForm() : ModelScriptForm(OwnedModel::model) {}
    FormModel &model() { return OwnedModel::model; }
};

} // namespace

std::unique_ptr<ScriptForm> readScriptForm(const QString &path, const QString &projectFolder, QString &error,
                                           FormFile::ObjectLines *lines)
{
    auto form = std::make_unique<LoadedForm>();
    form->model().clearForm();
    if (!FormFile::load(form->model(), path, error, lines))
        return nullptr;
    form->model().setProjectPath(projectFolder);
    return form;
}
