#include "cli/FormModule.h"

#include "cli/modules/FormProject.h"
#include "cli/modules/QuietQt.h"
#include "designer/model/FormFile.h"
#include "designer/model/FormModel.h"
#include "scripting/forms/ModelScriptForm.h"

#include <memory>
#include <type_traits>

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

extern "C" Q_DECL_EXPORT ScriptForm *lumoraReadForm(const std::string &utf8Path,
                                                    const std::string &utf8Project, std::string &error)
{
    keepQtQuiet();
    auto form = std::make_unique<LoadedForm>();
    form->model().clearForm();
    const QString path = QString::fromStdString(utf8Path);
    QString reason;
    if (!FormFile::load(form->model(), path, reason)) {
        error = reason.toStdString();
        return nullptr;
    }
    form->model().setProjectPath(projectOfForm(path, QString::fromStdString(utf8Project)));
    return form.release();
}

static_assert(std::is_same_v<decltype(&lumoraReadForm), FormReaderEntry>, "the entry lumora-cli looks up");
