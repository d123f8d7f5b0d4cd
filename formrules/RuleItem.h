#pragma once

#include <string_view>

namespace formrules {

// One item's texts as the rules read them. The views point into the caller's
// strings, which outlive the item: a Qt caller hands over its QStrings'
// UTF-16 without a copy. Fields the type does not have stay empty.
struct RuleItem {
    std::u16string_view type;
    std::u16string_view name;
    std::u16string_view label;
    std::u16string_view text;
    std::u16string_view constraints;
    std::u16string_view maxSize;
    std::u16string_view mode;
    std::u16string_view timeZone;
    std::u16string_view layout;
    std::u16string_view altText;
    std::u16string_view image;
    std::u16string_view interactive;
    std::u16string_view maxValue;
    std::u16string_view initialValue;
    std::u16string_view imageList;
    std::u16string_view choices;
    std::u16string_view choiceType;
    // Opening the form gave the item `name` in place of the one its line
    // holds, `savedName`: the file's name is no identifier or an earlier
    // item's.
    bool renamed = false;
    std::u16string_view savedName;

    // Sets the field a script sees as the record member `member` ("LabelM",
    // "maxValue", ...); false for a member the rules do not read.
    bool set(std::string_view member, std::u16string_view value);
};

// A command as the rules read it.
struct RuleCommand {
    std::u16string_view caption;
    std::u16string_view priority;
    std::u16string_view type;
};

} // namespace formrules
