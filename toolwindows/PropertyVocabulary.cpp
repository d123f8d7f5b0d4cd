/*
 * Decides which rows the form and each item type get in the property grid, and how each row is
 * edited. Small helpers build one row each; formRows and itemRows put them together in display
 * order. For an image item the choices and the order also depend on what caused the fill.
 */
#include "toolwindows/PropertyVocabulary.h"

#include "designer/model/ItemTypes.h"

namespace PropertyVocabulary {

namespace {

PropertyRow text(const char *caption)
{
    return {QString::fromLatin1(caption), {}, false};
}

// The choices are suggestions, as the user may also type a value; with an empty list the grid
// makes this a text row.
PropertyRow choice(const char *caption, const QStringList &choices)
{
    return {QString::fromLatin1(caption), choices, false};
}

PropertyRow listOnly(const char *caption, const QStringList &choices)
{
    return {QString::fromLatin1(caption), choices, true};
}

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list << QString::fromLatin1(value);
    return list;
}

// Each choice is a complete value, stored as picked.
const QStringList &clickLayoutChoices()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList choices = texts({
        "LAYOUT_DEFAULT",
        "LAYOUT_LEFT",
        "LAYOUT_CENTER",
        "LAYOUT_RIGHT",
        "LAYOUT_LEFT | LAYOUT_NEWLINE_BEFORE",
        "LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_LEFT | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_CENTER | LAYOUT_NEWLINE_BEFORE",
        "LAYOUT_CENTER | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_CENTER | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE",
        "LAYOUT_RIGHT | LAYOUT_NEWLINE_AFTER",
        "LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER",
    });
    return choices;
}

const QStringList &chooserLayoutChoices()
{
    // Single constants only; a combination such as LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER can still be
    // typed, as the row is not list-only.
    static const QStringList choices =
        texts({"LAYOUT_DEFAULT", "LAYOUT_CENTER", "LAYOUT_LEFT", "LAYOUT_NEWLINE_AFTER",
               "LAYOUT_NEWLINE_BEFORE", "LAYOUT_RIGHT"});
    return choices;
}

} // namespace

QList<PropertyRow> formRows()
{
    return {text("Name"), text("Label"), text("TickerText")};
}

QList<PropertyRow> itemRows(const QString &type, SheetFill fill, const QStringList &imageNames)
{
    QList<PropertyRow> rows;
    // Unknown types end here, so the last two branches below get only known types not named before
    // them. A new type with rows of its own needs a branch ahead of those two.
    if (!ItemTypes::find(type))
        return rows;
    rows << text("Name") << text("Label");
    if (type == ItemType::StringItem) {
        rows << text("Text");
    } else if (type == ItemType::TextField) {
        rows << text("Text")
             << listOnly("Constraints", texts({"ANY", "EMAILADDR", "NUMERIC", "PHONENUMBER", "URL"}))
             << text("MaxSize");
    } else if (type == ItemType::DateField) {
        rows << text("TimeZone") << choice("Mode", texts({"DATE", "TIME", "DATE_TIME"}));
    } else if (type == ItemType::ChoiceGroup) {
        rows << text("ItemList") << text("ImageList")
             << choice("ChoiceType", texts({"EXCLUSIVE", "MULTIPLE"}));
    } else if (type == ItemType::Gauge) {
        rows << text("InitValue") << text("MaxValue") << choice("Interactive", texts({"False", "True"}));
    } else if (fill == SheetFill::Click) {
        // Only this branch uses imageNames; it also puts AlternText before Layout, the reverse of
        // the chooser's order.
        rows << choice("Image", imageNames) << text("AlternText") << choice("Layout", clickLayoutChoices());
    } else {
        rows << choice("Image", texts({"Image.png"})) << choice("Layout", chooserLayoutChoices())
             << text("AlternText");
    }
    return rows;
}

bool hasListener(const QString &type)
{
    // A plain comparison of names, so an unknown type gives false.
    return type == ItemType::TextField || type == ItemType::DateField || type == ItemType::ChoiceGroup ||
           type == ItemType::Gauge;
}

} // namespace PropertyVocabulary
