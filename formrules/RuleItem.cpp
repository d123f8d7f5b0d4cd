/*
 * Fills a RuleItem by member names given as text, so code that walks a record needs no branch of
 * its own for each field.
 */
#include "formrules/RuleItem.h"

#include <utility>

namespace formrules {

bool RuleItem::set(std::string_view member, std::u16string_view value)
{
    // Built once, on the first call. The pairs hold pointers to members, not fields of one item,
    // so the same table serves each RuleItem. renamed and savedName have no entry.
    static const std::pair<std::string_view, std::u16string_view RuleItem::*> members[] = {
        {"Typ", &RuleItem::type},
        {"Name", &RuleItem::name},
        {"LabelM", &RuleItem::label},
        {"Text", &RuleItem::text},
        {"Constraints", &RuleItem::constraints},
        {"MaxSize", &RuleItem::maxSize},
        {"Mode", &RuleItem::mode},
        {"TimeZone", &RuleItem::timeZone},
        {"Layout", &RuleItem::layout},
        {"AlternText", &RuleItem::altText},
        {"Image", &RuleItem::image},
        {"Interactive", &RuleItem::interactive},
        {"maxValue", &RuleItem::maxValue},
        {"initValue", &RuleItem::initialValue},
        {"imageList", &RuleItem::imageList},
        {"ItemList", &RuleItem::choices},
        {"ChoiceType", &RuleItem::choiceType},
    };
    for (const auto &[name, field] : members) {
        if (name == member) {
            this->*field = value;
            return true;
        }
    }
    return false;
}

} // namespace formrules
