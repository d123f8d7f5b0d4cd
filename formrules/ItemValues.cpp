/*
 * Turns the property strings of a form item or command into the ints and texts that generated Java
 * code uses, with a default or the nearest allowed value where a string cannot be used. Names go
 * through tables of constants, numbers through one reader with a fallback. A value function gives
 * the same result with or without a problem list; the list only adds warnings, whose texts are
 * built just for it. Texts in the results are views, so the strings behind the item must outlive
 * them. Warnings get their item index or command slot in a last pass.
 */
#include "formrules/ItemValues.h"

#include "formrules/ValueText.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace formrules {

namespace {

struct JavaConstant {
    std::string_view name; // without its class
    int value;
};

// The array's size is deduced, so a table can grow without a count to update. The pointer leads
// into the table itself and is null when no row has the name.
template <size_t N>
const JavaConstant *findConstant(const JavaConstant (&constants)[N], std::u16string_view name)
{
    for (const JavaConstant &constant : constants) {
        if (isName(name, constant.name))
            return &constant;
    }
    return nullptr;
}

// The modes are numbers to choose from, not bits: EMAILADDR (1) joined with NUMERIC (2) would give
// 3, which is PHONENUMBER. That is why readConstraints takes one mode only.
const JavaConstant TextFieldModes[] = {
    {"ANY", TextConstraints::Any},         {"EMAILADDR", TextConstraints::EmailAddress},
    {"NUMERIC", TextConstraints::Numeric}, {"PHONENUMBER", TextConstraints::PhoneNumber},
    {"URL", TextConstraints::Url},         {"DECIMAL", TextConstraints::Decimal},
};
// Each modifier is a bit of its own above ModeMask, so it can be joined to any mode and to the
// other modifiers.
const JavaConstant TextFieldModifiers[] = {
    {"PASSWORD", TextConstraints::Password},
    {"UNEDITABLE", TextConstraints::Uneditable},
    {"SENSITIVE", TextConstraints::Sensitive},
    {"NON_PREDICTIVE", TextConstraints::NonPredictive},
    {"INITIAL_CAPS_WORD", TextConstraints::InitialCapsWord},
    {"INITIAL_CAPS_SENTENCE", TextConstraints::InitialCapsSentence},
};
// dateFieldValues takes the row at index 2 as its fallback, so DATE_TIME must stay third.
const JavaConstant DateFieldModes[] = {
    {"DATE", DateModes::Date}, {"TIME", DateModes::Time}, {"DATE_TIME", DateModes::DateTime}};
// The first row is the fallback of choiceGroupValues, so EXCLUSIVE must stay first.
const JavaConstant ChoiceGroupTypes[] = {{"EXCLUSIVE", ChoiceTypes::Exclusive},
                                         {"MULTIPLE", ChoiceTypes::Multiple},
                                         {"POPUP", ChoiceTypes::Popup}};
// Some values are the sum of two others: LAYOUT_CENTER (3) is LEFT and RIGHT together,
// LAYOUT_VCENTER (0x30) is TOP and BOTTOM.
const JavaConstant ItemLayouts[] = {
    {"LAYOUT_DEFAULT", Layouts::Default},
    {"LAYOUT_LEFT", Layouts::Left},
    {"LAYOUT_RIGHT", Layouts::Right},
    {"LAYOUT_CENTER", Layouts::Center},
    {"LAYOUT_TOP", Layouts::Top},
    {"LAYOUT_BOTTOM", Layouts::Bottom},
    {"LAYOUT_VCENTER", Layouts::VCenter},
    {"LAYOUT_NEWLINE_BEFORE", Layouts::NewlineBefore},
    {"LAYOUT_NEWLINE_AFTER", Layouts::NewlineAfter},
    {"LAYOUT_SHRINK", Layouts::Shrink},
    {"LAYOUT_VSHRINK", Layouts::VShrink},
    {"LAYOUT_EXPAND", Layouts::Expand},
    {"LAYOUT_VEXPAND", Layouts::VExpand},
    {"LAYOUT_2", Layouts::Layout2},
};
// The first row is the fallback of commandValues, so SCREEN must stay first.
const JavaConstant CommandTypeNames[] = {
    {"SCREEN", CommandTypes::Screen}, {"BACK", CommandTypes::Back}, {"CANCEL", CommandTypes::Cancel},
    {"OK", CommandTypes::Ok},         {"HELP", CommandTypes::Help}, {"STOP", CommandTypes::Stop},
    {"EXIT", CommandTypes::Exit},     {"ITEM", CommandTypes::Item},
};

// These three defaults repeat the initial values of maxSize, maxValue and priority in the header's
// structs; change both together.
constexpr int DefaultMaxSize = 100;
constexpr int DefaultGaugeMaximum = 100;
constexpr int DefaultPriority = 1;

// Used for warning texts only, as in "Choice" and "POPUP" giving Choice.POPUP. It allocates, so
// call it only when there is a problem list.
std::u16string javaName(std::string_view javaClass, std::string_view name)
{
    return fromAscii(javaClass) + u'.' + fromAscii(name);
}

// Leaves kind, item and command at their initial values (RefusedValue, -1, 0). The item index or
// command slot is filled in later by addRefusedValues or commandValues, which know it.
void warn(Problems &problems, std::u16string_view owner, std::string_view property, std::u16string_view value,
          std::u16string reason, std::u16string written)
{
    Problem problem;
    problem.owner = owner;
    problem.property = fromAscii(property);
    problem.value = value;
    problem.reason = std::move(reason);
    problem.written = std::move(written);
    problems.push_back(std::move(problem));
}

// The whole number of a property: `fallback` when it is empty, and with a
// warning when it is no number or too large for Java.
int wholeNumber(std::u16string_view value, int fallback, Problems *problems, std::u16string_view owner,
                std::string_view property)
{
    // Only the reading ignores blanks at the ends; a warning quotes the value as the property
    // holds it.
    const WholeNumber number = readWholeNumber(trimmed(value));
    switch (number.kind) {
    case WholeNumber::Kind::JavaInt:
        return number.value;
    case WholeNumber::Kind::TooLarge:
        if (problems)
            warn(*problems, owner, property, value, u"too large for a Java int", decimal(fallback));
        break;
    case WholeNumber::Kind::NotANumber:
        if (problems)
            warn(*problems, owner, property, value, u"not a whole number", decimal(fallback));
        break;
    // An empty property is an ordinary way to ask for the default, so it gives no warning.
    case WholeNumber::Kind::Empty:
        break;
    }
    return fallback;
}

// One of `constants` by its name in any letter case; the fallback for any
// other name, with a warning unless the value is empty.
template <size_t N>
int javaConstant(std::u16string_view value, const JavaConstant (&constants)[N], const JavaConstant &fallback,
                 std::string_view javaClass, Problems *problems, std::u16string_view owner,
                 std::string_view property)
{
    const std::u16string_view name = trimmed(value);
    if (const JavaConstant *constant = findConstant(constants, name))
        return constant->value;
    // The trimmed name is tested, so a value of blanks alone counts as empty and takes the
    // fallback silently.
    if (!name.empty())
        if (problems)
            warn(*problems, owner, property, value, u"unknown name " + std::u16string(name),
                 javaName(javaClass, fallback.name));
    return fallback.value;
}

// A TextField's constraints read as the generator reads them: the first input
// mode, every modifier, and the first other name, which it leaves out.
struct ConstraintNames {
    // Null when no mode is named. An ANY that is written out gives a pointer, so a mode after it
    // counts as a second one.
    const JavaConstant *mode = nullptr;
    int modifiers = 0;
    bool anyModifier = false;
    // A view into the constraints string, valid only as long as that string.
    std::u16string_view refused;
    // Tells a known mode that came too late from an unknown name, for the reason in the warning.
    bool refusedIsMode = false;
};

ConstraintNames readConstraints(std::u16string_view constraints)
{
    ConstraintNames names;
    // For "NUMERIC|PASSWORD|URL|FOO" the mode is NUMERIC, PASSWORD goes into the modifiers, URL is
    // refused as a second mode, and FOO is dropped without being recorded, since only the first
    // refused name is kept.
    forEachToken(constraints, u'|', [&names](std::u16string_view token) {
        const std::u16string_view name = trimmed(token);
        const JavaConstant *mode = findConstant(TextFieldModes, name);
        if (const JavaConstant *modifier = findConstant(TextFieldModifiers, name)) {
            names.modifiers |= modifier->value;
            names.anyModifier = true;
        } else if (mode && !names.mode) {
            // Reached only while no mode is set. The same mode named again, as in "URL|URL", falls
            // through to the next branch and is refused.
            names.mode = mode;
        } else if (names.refused.empty() && !name.empty()) {
            names.refused = name;
            names.refusedIsMode = mode != nullptr;
        }
    });
    return names;
}

// The constraints as the generator writes them when it leaves a name out:
// the input mode (ANY when none) and the modifiers in their order.
std::u16string writtenConstraints(std::u16string_view constraints, const ConstraintNames &names)
{
    // "URL|FOO|PASSWORD" gives "TextField.URL | TextField.PASSWORD".
    std::u16string written = javaName("TextField", names.mode ? names.mode->name : "ANY");
    // The string is walked a second time because the joined bits in names.modifiers no longer tell
    // the order in which the modifiers were named.
    forEachToken(constraints, u'|', [&written](std::u16string_view token) {
        if (const JavaConstant *modifier = findConstant(TextFieldModifiers, trimmed(token)))
            written += u" | " + javaName("TextField", modifier->name);
    });
    return written;
}

// True for an empty text, and it does not count points: callers check both themselves.
bool onlyDigits(std::u16string_view text, bool allowPoint)
{
    for (const char16_t c : text) {
        if (!((c >= u'0' && c <= u'9') || (allowPoint && c == u'.')))
            return false;
    }
    return true;
}

// Whether a field of that input mode takes the text: NUMERIC a Java int,
// DECIMAL a number with an optional fraction, PHONENUMBER digits with an
// optional leading "+". The empty text fits every mode.
bool fitsMode(std::u16string_view text, int mode)
{
    if (text.empty())
        return true;
    switch (mode) {
    case TextConstraints::Numeric:
        // A leading "+" is refused here whatever the number reader makes of it. front() needs the
        // test for an empty text above.
        return readWholeNumber(text).kind == WholeNumber::Kind::JavaInt && text.front() != u'+';
    case TextConstraints::Decimal: {
        // "-1.5" is checked as "1.5". "1.2.3" fails by its three parts, and "-" or "." fails
        // because nothing but points is left.
        const std::u16string_view digits = text.front() == u'-' ? text.substr(1) : text;
        return onlyDigits(digits, true) && tokenCount(digits, u'.') <= 2 &&
               digits.find_first_not_of(u'.') != std::u16string_view::npos;
    }
    case TextConstraints::PhoneNumber: {
        const std::u16string_view digits = text.front() == u'+' ? text.substr(1) : text;
        // A "+" with nothing after it is refused.
        return !digits.empty() && onlyDigits(digits, false);
    }
    // ANY, EMAILADDR and URL take any text; an address is not checked for its form.
    default:
        return true;
    }
}

} // namespace

// The order of the steps matters: the mode decides whether the text is kept, and the length of the
// kept text then sets the least MaxSize.
TextFieldValues textFieldValues(const RuleItem &item, Problems *problems)
{
    TextFieldValues values;
    const ConstraintNames names = readConstraints(item.constraints);
    const int mode = names.mode ? names.mode->value : TextConstraints::Any;
    // Mode and modifiers share no bits, so NUMERIC with PASSWORD is 0x10002.
    values.constraints = mode | names.modifiers;
    if (!names.refused.empty() && problems) {
        warn(*problems, item.name, "Constraints", item.constraints,
             (names.refusedIsMode ? u"a second input mode " : u"unknown name ") +
                 std::u16string(names.refused),
             writtenConstraints(item.constraints, names));
    }

    values.text = item.text;
    if (!fitsMode(item.text, mode)) {
        // Without a named mode the field takes any text, so the mode here is named.
        if (problems)
            warn(*problems, item.name, "Text", item.text, u"does not fit " + fromAscii(names.mode->name),
                 u"\"\"");
        // An emptied text has length 0, so it cannot raise MaxSize further down.
        values.text = {};
    }

    values.maxSize = wholeNumber(item.maxSize, DefaultMaxSize, problems, item.name, "MaxSize");
    // "0" and "-5" are valid Java ints and come through wholeNumber unchanged, so the range is
    // checked here.
    if (values.maxSize < 1) {
        if (problems)
            warn(*problems, item.name, "MaxSize", item.maxSize, u"not positive", decimal(DefaultMaxSize));
        values.maxSize = DefaultMaxSize;
    }
    // The text is kept and the field grows to hold it; Java counts UTF-16 code units too.
    const int length = static_cast<int>(std::min<size_t>(values.text.size(), INT_MAX));
    // The default is raised as well: an empty MaxSize with a text of 150 units gives 150 and a
    // warning. The length is capped at INT_MAX before the cast, so it cannot turn negative.
    if (values.maxSize < length) {
        if (problems)
            warn(*problems, item.name, "MaxSize", item.maxSize, u"less than the length of the text",
                 decimal(length));
        values.maxSize = length;
    }
    return values;
}

DateFieldValues dateFieldValues(const RuleItem &item, Problems *problems)
{
    DateFieldValues values;
    values.mode =
        javaConstant(item.mode, DateFieldModes, DateFieldModes[2], "DateField", problems, item.name, "Mode");
    // Passed on as it is, with no check of the zone and no warning from here.
    values.timeZone = trimmed(item.timeZone);
    return values;
}

ChoiceGroupValues choiceGroupValues(const RuleItem &item, Problems *problems)
{
    ChoiceGroupValues values;
    // IMPLICIT is a type of List: a ChoiceGroup refuses it.
    if (isName(trimmed(item.choiceType), "IMPLICIT")) {
        // choiceType keeps the struct's initial Exclusive, the value this warning says is written.
        if (problems)
            warn(*problems, item.name, "ChoiceType", item.choiceType,
                 u"a List type, not one of a ChoiceGroup", u"Choice.EXCLUSIVE");
    } else {
        values.choiceType = javaConstant(item.choiceType, ChoiceGroupTypes, ChoiceGroupTypes[0], "Choice",
                                         problems, item.name, "ChoiceType");
    }
    values.choiceCount = tokenCount(item.choices, u',');
    const bool named = !trimmed(item.imageList).empty();
    // With no choices there is nothing to put a picture on, so an image list alone leaves this
    // false.
    values.pictures = named && values.choiceCount > 0;
    if (values.pictures) {
        // Too many pictures are cut and reported: "a.png,b.png,c.png" for two choices gives "3
        // pictures for 2 choices" and keeps "a.png,b.png". Too few give no warning; the choices
        // left over get an empty name from choicePicture.
        const int pictures = tokenCount(item.imageList, u',');
        if (pictures > values.choiceCount && problems) {
            std::u16string kept;
            for (int i = 0; i < values.choiceCount; ++i)
                kept += (i > 0 ? u"," : u"") + std::u16string(choicePicture(item, i));
            warn(*problems, item.name, "ImageList", item.imageList,
                 decimal(pictures) + u" pictures for " + decimal(values.choiceCount) + u" choices", kept);
        }
    } else if (named) {
        if (problems)
            warn(*problems, item.name, "ImageList", item.imageList, u"pictures without choices", u"none");
    }
    return values;
}

std::u16string_view choicePicture(const RuleItem &item, int index)
{
    std::u16string_view picture;
    int at = 0;
    forEachToken(item.imageList, u',', [&](std::u16string_view token) {
        // The count goes up at each token, match or not. An index past the end of the list matches
        // none and leaves the picture empty.
        if (at++ == index)
            picture = trimmed(token);
    });
    return picture;
}

GaugeValues gaugeValues(const RuleItem &item, Problems *problems)
{
    GaugeValues values;
    const std::u16string_view interactive = trimmed(item.interactive);
    // Whatever is not TRUE makes the gauge non-interactive. Only a value that is neither FALSE nor
    // empty is worth a warning.
    values.interactive = isName(interactive, "TRUE");
    if (!values.interactive && !isName(interactive, "FALSE") && !interactive.empty())
        if (problems)
            warn(*problems, item.name, "Interactive", item.interactive, u"neither True nor False", u"false");

    const int maximum = wholeNumber(item.maxValue, DefaultGaugeMaximum, problems, item.name, "MaxValue");
    // Decided on the number as read, before it can be replaced. An interactive gauge with -1 is
    // not indefinite: it fails the next test and gets 100.
    const bool indefinite = !values.interactive && maximum == GaugeConstants::Indefinite;
    values.maxValue = maximum;
    if (!indefinite && maximum < 1) {
        if (problems)
            warn(*problems, item.name, "MaxValue", item.maxValue,
                 values.interactive ? u"not positive for an interactive gauge"
                                    : u"neither positive nor -1 (indefinite)",
                 decimal(DefaultGaugeMaximum));
        values.maxValue = DefaultGaugeMaximum;
    }

    const int initial = wholeNumber(item.initialValue, 0, problems, item.name, "InitValue");
    values.value = initial;
    // An indefinite gauge has maxValue -1, so its value must not be compared with the maximum:
    // even state 0 would be too large.
    if (indefinite) {
        // The value of an indefinite gauge is one of its four states, 0 to 3.
        if (initial < 0 || initial > 3) {
            values.value = GaugeConstants::ContinuousIdle;
            if (problems)
                warn(*problems, item.name, "InitValue", item.initialValue,
                     u"not a state of an indefinite gauge (0 to 3)", u"Gauge.CONTINUOUS_IDLE");
        }
    } else if (initial < 0) {
        values.value = 0;
        if (problems)
            warn(*problems, item.name, "InitValue", item.initialValue, u"negative", u"0");
    } else if (initial > values.maxValue) {
        // Compared with the corrected maximum, not the one read: MaxValue 0 becomes 100, so
        // InitValue 50 stays and 150 becomes 100.
        values.value = values.maxValue;
        if (problems)
            warn(*problems, item.name, "InitValue", item.initialValue,
                 u"more than MaxValue " + decimal(values.maxValue), decimal(values.maxValue));
    }
    return values;
}

ImageItemValues imageItemValues(const RuleItem &item, Problems *problems)
{
    ImageItemValues values;
    values.image = trimmed(item.image);
    // Names joined by "|"; unknown ones are left out, the first of them named
    // in a warning. A phone refuses an item that is to shrink and to expand at
    // once (IllegalArgumentException): of LAYOUT_SHRINK and LAYOUT_EXPAND the
    // first one named is kept, the other left out with a warning too.
    std::u16string_view unknown;
    bool leftOut = false;
    std::u16string written;
    forEachToken(item.layout, u'|', [&](std::u16string_view token) {
        const std::u16string_view name = trimmed(token);
        const JavaConstant *layout = findConstant(ItemLayouts, name);
        if (!layout) {
            // A blank token also ends up here, but its name is empty, so it leaves unknown empty
            // and causes no warning.
            if (unknown.empty())
                unknown = name;
            return;
        }
        // The flag that rules this one out, or 0 for a layout that has no such opposite.
        const int other = layout->value == Layouts::Shrink   ? Layouts::Expand
                          : layout->value == Layouts::Expand ? Layouts::Shrink
                                                             : 0;
        // For "LAYOUT_EXPAND|LAYOUT_SHRINK" the second token finds 0x800 already set and is
        // skipped, which leaves 0x800. The same name given twice passes, as setting a bit again
        // changes nothing.
        if (other != 0 && (values.layout & other) != 0) {
            leftOut = true;
            return;
        }
        values.layout |= layout->value;
        if (problems)
            written += (written.empty() ? u"" : u" | ") + javaName("Item", layout->name);
    });
    // The layout is complete at this point; what follows only builds warnings.
    if (!problems)
        return values;
    // No name was kept, so layout is still 0, which is LAYOUT_DEFAULT.
    if (written.empty())
        written = javaName("Item", "LAYOUT_DEFAULT");
    // Both warnings can come from one value. They share the same written text because it holds the
    // outcome of the whole list.
    if (!unknown.empty())
        warn(*problems, item.name, "Layout", item.layout, u"unknown name " + std::u16string(unknown),
             written);
    if (leftOut)
        warn(*problems, item.name, "Layout", item.layout,
             u"LAYOUT_SHRINK and LAYOUT_EXPAND together, which a phone refuses", written);
    return values;
}

CommandValues commandValues(const RuleCommand &command, int slot, Problems *problems)
{
    CommandValues values;
    // Reads like: command 2 "Back". It stays empty without a list, since only warnings use it.
    std::u16string owner;
    if (problems)
        owner = u"command " + decimal(slot) + u" \"" + std::u16string(command.caption) + u'"';
    // Marks where this command's warnings begin, so that the loop at the end leaves earlier
    // entries in the list alone.
    const size_t before = problems ? problems->size() : 0;
    values.type =
        javaConstant(command.type, CommandTypeNames, CommandTypeNames[0], "Command", problems, owner, "Type");
    // Zero and negative priorities are kept without a warning; only a text that is no Java int is
    // replaced.
    values.priority = wholeNumber(command.priority, DefaultPriority, problems, owner, "Priority");
    if (problems) {
        for (size_t i = before; i < problems->size(); ++i)
            (*problems)[i].command = slot;
    }
    return values;
}

// Runs the value function of the item's type for its warnings alone and drops the values. The type
// must match in letter case too; for another type nothing is added.
void addRefusedValues(const RuleItem &item, int index, Problems &problems)
{
    const size_t before = problems.size();
    if (item.type == u"TextField")
        textFieldValues(item, &problems);
    else if (item.type == u"DateField")
        dateFieldValues(item, &problems);
    else if (item.type == u"ChoiceGroup")
        choiceGroupValues(item, &problems);
    else if (item.type == u"Gauge")
        gaugeValues(item, &problems);
    else if (item.type == u"ImageItem")
        imageItemValues(item, &problems);
    // The value functions do not know the item's index, so it is set afterwards, on the new
    // entries only.
    for (size_t i = before; i < problems.size(); ++i)
        problems[i].item = index;
}

} // namespace formrules
