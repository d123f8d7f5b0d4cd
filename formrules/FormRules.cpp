/*
 * Checks a whole form and gathers what is wrong with it as a list of problems, without changing
 * the form. Items are checked first, then commands, and both draw their Java names from one pool,
 * so the order of the passes decides who keeps a contested name. The small check functions each
 * append to the same list, which therefore comes out in form order. Picture checks run only when
 * the caller supplies a folder to ask.
 */
#include "formrules/FormRules.h"

#include "formrules/ItemValues.h"
#include "formrules/JavaNames.h"
#include "formrules/ValueText.h"

#include <utility>

namespace formrules {

namespace {

// Builds a problem with its command number left at the default; a caller reporting on a command
// sets that itself. An item of -1 means that the problem belongs to no item.
Problem problemOf(Problem::Kind kind, int item, std::u16string_view owner, std::u16string_view property,
                  std::u16string_view value, std::u16string reason, std::u16string written = {})
{
    Problem problem;
    problem.kind = kind;
    problem.item = item;
    problem.owner = owner;
    problem.property = property;
    problem.value = value;
    problem.reason = std::move(reason);
    problem.written = std::move(written);
    return problem;
}

std::u16string quoted(std::u16string_view text)
{
    return u'"' + std::u16string(text) + u'"';
}

std::u16string commandOwner(const RuleCommand &command, int slot)
{
    return u"command " + decimal(slot) + u' ' + quoted(command.caption);
}

// CLDC 1.1 promises only GMT; "UTC" names the same zone.
void checkDateField(const RuleItem &item, int index, Problems &problems)
{
    // The mode is trimmed only for the test; the problem carries the text as the form has it, and
    // DateField.DATE_TIME as the written value.
    if (trimmed(item.mode).empty())
        problems.push_back(problemOf(Problem::Kind::EmptyMode, index, item.name, u"Mode", item.mode,
                                     u"no mode", u"DateField.DATE_TIME"));
    // An empty zone is accepted without a problem. The comparison is exact, so "gmt" in small
    // letters is reported.
    const std::u16string_view zone = trimmed(item.timeZone);
    if (!zone.empty() && zone != u"GMT" && zone != u"UTC")
        problems.push_back(problemOf(Problem::Kind::TimeZone, index, item.name, u"TimeZone", item.timeZone,
                                     u"CLDC 1.1 promises only GMT; a phone without this zone uses GMT"));
}

// A picture the item names, in `property` whose whole text is `value`.
void checkPicture(std::u16string_view picture, const RuleItem &item, int index, std::u16string_view property,
                  std::u16string_view value, const PictureFolder &folder, Problems &problems)
{
    // Three outcomes: an empty answer means no such file, the same name means nothing to report,
    // and another name means only the letter case differs. A form naming Bird.png where res holds
    // bird.png gets the last kind, since it would work here but not on a phone.
    const std::u16string file = folder.fileFor(picture);
    if (file.empty()) {
        problems.push_back(problemOf(Problem::Kind::MissingPicture, index, item.name, property, value,
                                     u"no picture " + std::u16string(picture) + u" in res/"));
    } else if (file != picture) {
        problems.push_back(problemOf(Problem::Kind::PictureLetterCase, index, item.name, property, value,
                                     u"res/ holds " + std::u16string(picture) + u" only as " + file +
                                         u", and a phone finds pictures by their exact name"));
    }
}

void checkPictures(const RuleItem &item, int index, const PictureFolder &folder, Problems &problems)
{
    if (item.type == u"ImageItem") {
        const std::u16string_view image = trimmed(item.image);
        if (!image.empty())
            checkPicture(image, item, index, u"Image", item.image, folder, problems);
    } else if (item.type == u"ChoiceGroup") {
        const ChoiceGroupValues values = choiceGroupValues(item);
        // Without pictures the loop does not run at all. Each choice is checked by itself, so a
        // missing picture used by two choices is reported twice, both times with the whole
        // ImageList as the value.
        for (int i = 0; values.pictures && i < values.choiceCount; ++i) {
            const std::u16string_view picture = choicePicture(item, i);
            if (!picture.empty())
                checkPicture(picture, item, index, u"ImageList", item.imageList, folder, problems);
        }
    }
}

// An item name of the file that opening the form replaced: it must be an
// identifier, and the first item's of that name keeps it.
void checkSavedName(const RuleItem &item, int index, Problems &problems)
{
    if (!item.renamed)
        return;
    // A saved name that is a valid identifier can only have been replaced because it was taken, so
    // this one test tells the two reasons apart.
    const std::u16string reason =
        isItemName(item.savedName) ? u"an earlier item has this name" : u"not a Java identifier";
    problems.push_back(
        problemOf(Problem::Kind::ReplacedName, index, item.name, u"Name", item.savedName,
                  reason + u", so opening the form names the item " + std::u16string(item.name)));
}

// A field the generator had to number because an earlier one has its name.
void checkJavaName(const std::u16string &candidate, const std::u16string &given, JavaNamePool &names,
                   Problem problem, Problems &problems)
{
    // The pool gives back the candidate itself when it was still free.
    if (given == candidate)
        return;
    problem.kind = Problem::Kind::NameClash;
    // Relies on the pool knowing an owner for the candidate whenever it gave out another name;
    // that owner is the earlier item or command named in the reason.
    problem.reason = u"gives the Java name " + candidate + u", as " + *names.ownerOf(candidate) + u" does";
    problem.written = given;
    problems.push_back(std::move(problem));
}

} // namespace

Problems formProblems(const RuleForm &form, const PictureFolder *pictures)
{
    Problems problems;
    // Shared by both loops below: if an item and a command both come to cmd_OK, the item keeps the
    // name and the command is reported.
    JavaNamePool names;
    for (size_t i = 0; i < form.items.size(); ++i) {
        const RuleItem &item = form.items[i];
        const int index = static_cast<int>(i);
        checkSavedName(item, index, problems);
        addRefusedValues(item, index, problems);
        if (item.type == u"DateField")
            checkDateField(item, index, problems);
        if (pictures)
            checkPictures(item, index, *pictures, problems);
        const std::u16string candidate = fieldIdentifier(item.name, u"item");
        const std::u16string owner = u"item " + std::u16string(item.name);
        // The name is taken even when nothing is reported, because later items and commands must
        // find it in use.
        checkJavaName(candidate, names.take(candidate, owner), names,
                      problemOf(Problem::Kind::NameClash, index, item.name, u"Name", item.name, {}),
                      problems);
    }

    bool exits = false;
    for (size_t i = 0; i < form.commands.size(); ++i) {
        const RuleCommand &command = form.commands[i];
        // Slots count from 1 while the vector counts from 0, so the first command is reported as
        // command 1.
        const int slot = static_cast<int>(i) + 1;
        // The call stands left of the || on purpose: it also adds the command's problems, and with
        // the operands swapped every command after the first EXIT would go unchecked.
        exits = commandValues(command, slot, &problems).type == CommandTypes::Exit || exits;
        const std::u16string owner = commandOwner(command, slot);
        const std::u16string candidate = fieldIdentifier(u"cmd_" + std::u16string(command.caption), u"cmd");
        Problem clash = problemOf(Problem::Kind::NameClash, -1, owner, u"Caption", command.caption, {});
        // With the item at -1, the slot is what ties this problem to its command.
        clash.command = slot;
        checkJavaName(candidate, names.take(candidate, owner), names, std::move(clash), problems);
    }
    // A form without commands ends up here too. The problem concerns the form as a whole, so it
    // has no property or value, and "form" stands in for an empty name.
    if (!exits)
        problems.push_back(problemOf(Problem::Kind::NoExitCommand, -1,
                                     form.name.empty() ? u"form" : form.name, {}, {},
                                     u"no EXIT command: the user cannot leave the MIDlet"));
    return problems;
}

} // namespace formrules
