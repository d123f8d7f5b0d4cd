#pragma once

#include "designer/model/CaseInsensitiveNames.h"
#include "scripting/ScriptForm.h"

class FormModel;

// The form model as the script API reads it: each call answers from the
// model as it is at that moment. Items appear as copies do: unplaced and
// unselected, and with their pictures named as the files in the project's
// res folder are spelled, which is how the application's JAR holds them.
class ModelScriptForm : public ScriptForm {
public:
    explicit ModelScriptForm(const FormModel &form) : m_form(form) {}

    std::u16string formName() const override;
    std::u16string formLabel() const override;
    std::u16string tickerText() const override;
    int itemCount() const override;
    Item item(int index) const override;
    int commandCount() const override;
    Command command(int slot) const override;

private:
    const FormModel &m_form;
    // The folder listings of one run; a script runs on one thread.
    mutable CaseInsensitiveNames m_pictureNames;
};
