/*
 * Presents a form to the form rules: its name, the texts of each item and its commands, as views
 * into the model's own strings. ruleFormOf builds the whole by passing items and commands through
 * the two smaller functions, so an item viewed alone and one viewed within its form give the rules
 * the same fields.
 */
#include "designer/model/FormRulesView.h"

#include "designer/model/FormModel.h"

formrules::RuleItem ruleItemOf(const FormItem &item)
{
    formrules::RuleItem rules;
    rules.type = utf16View(item.type);
    rules.name = utf16View(item.name);
    rules.label = utf16View(item.label);
    rules.text = utf16View(item.text);
    rules.constraints = utf16View(item.constraints);
    rules.maxSize = utf16View(item.maxSize);
    rules.mode = utf16View(item.mode);
    rules.timeZone = utf16View(item.timeZone);
    rules.layout = utf16View(item.layout);
    rules.altText = utf16View(item.altText);
    rules.image = utf16View(item.image);
    rules.interactive = utf16View(item.interactive);
    rules.maxValue = utf16View(item.maxValue);
    rules.initialValue = utf16View(item.initialValue);
    rules.imageList = utf16View(item.imageList);
    rules.choices = utf16View(item.choices);
    rules.choiceType = utf16View(item.choiceType);
    return rules;
}

formrules::RuleCommand ruleCommandOf(const FormCommand &command)
{
    return {utf16View(command.caption), utf16View(command.priority), utf16View(command.ctype)};
}

formrules::RuleForm ruleFormOf(const FormModel &form)
{
    formrules::RuleForm rules;
    rules.name = utf16View(form.formName());
    rules.items.reserve(static_cast<size_t>(form.itemCount()));
    for (int i = 0; i < form.itemCount(); ++i)
        rules.items.push_back(ruleItemOf(form.items().at(i)));
    // The used slots stand together from slot 1, so the first free one ends the list: with slots 1
    // to 3 used, three commands are given.
    for (const FormCommand &command : form.commands()) {
        if (command.isFree())
            break;
        rules.commands.push_back(ruleCommandOf(command));
    }
    return rules;
}
