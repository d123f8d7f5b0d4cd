#pragma once

#include "designer/model/FormItem.h"
#include "formrules/FormRules.h"
#include "formrules/RuleItem.h"

#include <string_view>

class FormModel;

// The form rules read the model's QStrings as they are, without a copy: the
// item or form must outlive what these give and stay unchanged meanwhile.

inline std::u16string_view utf16View(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size())};
}

inline QString fromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

formrules::RuleItem ruleItemOf(const FormItem &item);
formrules::RuleCommand ruleCommandOf(const FormCommand &command);
formrules::RuleForm ruleFormOf(const FormModel &form);
