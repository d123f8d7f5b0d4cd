/*
 * Turns a form item or command into the values the phone view draws. The item's type picks a
 * branch, the form rules work out the values from a RuleItem made of the item, and the results are
 * copied or turned into names. Fields the type does not use keep their defaults. Labels, captions
 * and the text of a StringItem are taken as typed, without passing through the rules.
 */
#include "designer/phone/GeneratedValues.h"

#include "designer/model/FormItem.h"
#include "designer/model/FormRulesView.h"
#include "designer/model/ItemTypes.h"
#include "formrules/ItemValues.h"

namespace {

namespace rules = formrules;

QString dateMode(int mode)
{
    // Any mode other than the two listed becomes DATE_TIME, so the view gets a known name for
    // every number.
    switch (mode) {
    case rules::DateModes::Date:
        return QStringLiteral("DATE");
    case rules::DateModes::Time:
        return QStringLiteral("TIME");
    default:
        return QStringLiteral("DATE_TIME");
    }
}

QString choiceType(int type)
{
    switch (type) {
    case rules::ChoiceTypes::Multiple:
        return QStringLiteral("MULTIPLE");
    case rules::ChoiceTypes::Popup:
        return QStringLiteral("POPUP");
    default:
        return QStringLiteral("EXCLUSIVE");
    }
}

void choiceGroup(const FormItem &item, const rules::RuleItem &ruleItem, GeneratedItem &values)
{
    const rules::ChoiceGroupValues group = rules::choiceGroupValues(ruleItem);
    values.choiceType = choiceType(group.choiceType);
    // The generator writes the tokens of the item list as they are.
    if (group.choiceCount > 0)
        values.choices = item.choices.split(QLatin1Char(','));
    // Leaving here keeps choicePictures empty, which stands for a group without pictures.
    if (!group.pictures)
        return;
    // Appends one entry per choice under the same index, so the two lists stay equally long:
    // "A,B,C" gives three entries.
    for (int i = 0; i < values.choices.size(); ++i)
        values.choicePictures << fromUtf16(rules::choicePicture(ruleItem, i));
}

} // namespace

GeneratedItem generatedItem(const FormItem &item)
{
    GeneratedItem values;
    values.label = item.label;
    const ItemTypeDescriptor *type = ItemTypes::find(item.type);
    // An item of unknown type still shows its label; everything else stays at the defaults.
    if (!type)
        return values;
    const rules::RuleItem ruleItem = ruleItemOf(item);
    switch (type->kind) {
    case ItemKind::StringItem:
        values.text = item.text;
        break;
    case ItemKind::TextField: {
        const rules::TextFieldValues field = rules::textFieldValues(ruleItem);
        values.text = fromUtf16(field.text);
        // The constraints are combined flags, so the password bit is masked out and other
        // constraints do not disturb the test.
        values.password = (field.constraints & rules::TextConstraints::Password) != 0;
        break;
    }
    case ItemKind::DateField:
        values.dateMode = dateMode(rules::dateFieldValues(ruleItem).mode);
        break;
    case ItemKind::ChoiceGroup:
        choiceGroup(item, ruleItem, values);
        break;
    case ItemKind::Gauge: {
        const rules::GaugeValues gauge = rules::gaugeValues(ruleItem);
        values.interactive = gauge.interactive;
        // An indefinite gauge also passes the Indefinite constant on as its maximum, so
        // `indefinite` has to be tested before `maximum` is used as a range.
        values.indefinite = gauge.maxValue == rules::GaugeConstants::Indefinite;
        values.maximum = gauge.maxValue;
        values.value = gauge.value;
        break;
    }
    case ItemKind::ImageItem: {
        const rules::ImageItemValues image = rules::imageItemValues(ruleItem);
        values.picture = fromUtf16(image.image);
        values.layout = image.layout;
        break;
    }
    // Count is no real type. Listing it instead of writing a default lets the compiler warn when a
    // new kind has no branch here.
    case ItemKind::Count:
        break;
    }
    return values;
}

GeneratedCommand generatedCommand(const FormCommand &command)
{
    // The slot only names the command in warnings, which the phone view does not show.
    const rules::CommandValues values = rules::commandValues(ruleCommandOf(command), 1);
    return GeneratedCommand{command.caption, values.type, values.priority};
}
