#pragma once

#include <string>
#include <vector>

namespace formrules {

// Something a phone or a build would meet in a form: a value the form
// generator replaces (its warnings, word for word) or one of the further
// checks. Read as "Owner, Property "value": reason; written written instead".
struct Problem {
    enum class Kind {
        RefusedValue,      // the generator writes another value, and warns
        MissingPicture,    // no such file in res/
        PictureLetterCase, // res/ holds the picture in another letter case only
        NoExitCommand,     // the user cannot leave the MIDlet
        TimeZone,          // not GMT or UTC, the only zones every phone knows
        EmptyMode,         // a DateField without a mode
        NameClash,         // two items or commands give one Java name
        ClassNameClash,    // two forms of a project give one class
        ReplacedName,      // opening the form gave the item another name than its file's
    };

    Kind kind = Kind::RefusedValue;
    int item = -1;           // the item's index, or -1
    int command = 0;         // the command's slot, or 0
    std::u16string owner;    // the item's name, "command 2 "Back"", or the form's name
    std::u16string property; // as the property sheet names it; may be empty
    std::u16string value;
    std::u16string reason;
    std::u16string written; // what the generator writes instead; may be empty
};

using Problems = std::vector<Problem>;

// "Owner, Property "value": reason; written written instead", each part only
// when it is there.
std::u16string problemText(const Problem &problem);
// The line the form generator reports: "Warning: " and the problem's text.
std::u16string generatorWarning(const Problem &problem);

} // namespace formrules
