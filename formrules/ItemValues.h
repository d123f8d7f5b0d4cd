#pragma once

#include "formrules/Problem.h"
#include "formrules/RuleItem.h"

#include <string_view>

// The values the form generator writes for an item or a command, by the
// constants of MIDP 2.0, and the warnings it reports when it writes another
// value than the property's. Without a problem list nothing is allocated:
// the phone view calls these while it paints.
namespace formrules {

// TextField constraints: one input mode and any modifiers.
namespace TextConstraints {
enum : int {
    Any = 0,
    EmailAddress = 1,
    Numeric = 2,
    PhoneNumber = 3,
    Url = 4,
    Decimal = 5,
    ModeMask = 0xFFFF,
    Password = 0x10000,
    Uneditable = 0x20000,
    Sensitive = 0x40000,
    NonPredictive = 0x80000,
    InitialCapsWord = 0x100000,
    InitialCapsSentence = 0x200000,
};
}

struct TextFieldValues {
    std::u16string_view text; // the item's text, or empty when its input mode refuses it
    int maxSize = 100;
    int constraints = TextConstraints::Any;
};

namespace DateModes {
enum : int { Date = 1, Time = 2, DateTime = 3 };
}

struct DateFieldValues {
    int mode = DateModes::DateTime;
    std::u16string_view timeZone; // trimmed; empty: the phone's own zone
};

namespace ChoiceTypes {
enum : int { Exclusive = 1, Multiple = 2, Popup = 4 };
}

struct ChoiceGroupValues {
    int choiceType = ChoiceTypes::Exclusive;
    int choiceCount = 0; // the tokens of the item list
    // Whether the choices carry pictures: the first choiceCount names of the
    // image list, each trimmed; an empty name gives a choice none.
    bool pictures = false;
};

namespace GaugeConstants {
enum : int { Indefinite = -1, ContinuousIdle = 0 };
}

struct GaugeValues {
    bool interactive = false;
    int maxValue = 100; // GaugeConstants::Indefinite for an indefinite gauge
    int value = 0;      // of an indefinite gauge: its state, 0 to 3
};

// Item layout flags.
namespace Layouts {
enum : int {
    Default = 0,
    Left = 1,
    Right = 2,
    Center = 3,
    Top = 0x10,
    Bottom = 0x20,
    VCenter = 0x30,
    NewlineBefore = 0x100,
    NewlineAfter = 0x200,
    Shrink = 0x400,
    Expand = 0x800,
    VShrink = 0x1000,
    VExpand = 0x2000,
    Layout2 = 0x4000,
};
}

struct ImageItemValues {
    std::u16string_view image; // trimmed; empty: none
    int layout = Layouts::Default;
};

namespace CommandTypes {
enum : int { Screen = 1, Back = 2, Cancel = 3, Ok = 4, Help = 5, Stop = 6, Exit = 7, Item = 8 };
}

struct CommandValues {
    int type = CommandTypes::Screen;
    int priority = 1;
};

TextFieldValues textFieldValues(const RuleItem &item, Problems *problems = nullptr);
DateFieldValues dateFieldValues(const RuleItem &item, Problems *problems = nullptr);
ChoiceGroupValues choiceGroupValues(const RuleItem &item, Problems *problems = nullptr);
GaugeValues gaugeValues(const RuleItem &item, Problems *problems = nullptr);
ImageItemValues imageItemValues(const RuleItem &item, Problems *problems = nullptr);
// `slot` counts from 1; the warnings name the command by it.
CommandValues commandValues(const RuleCommand &command, int slot, Problems *problems = nullptr);

// The picture of choice `index` (from 0) of a choice group with pictures:
// its trimmed name in the image list, empty for none.
std::u16string_view choicePicture(const RuleItem &item, int index);

// Appends the warnings the generator reports for the item at `index`, of
// whichever type it is, marked with that index.
void addRefusedValues(const RuleItem &item, int index, Problems &problems);

} // namespace formrules
