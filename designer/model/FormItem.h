#pragma once

#include <QString>

// One item of a form. Every property is kept as the text the user typed; only the
// positions, the selection and the listener flag are not strings.
struct FormItem {
    QString sample; // the value the preview measures; never shown or saved
    QString name;
    QString type;
    QString label;
    QString text;
    QString constraints;
    QString maxSize;
    QString mode;
    QString timeZone;
    QString layout;
    QString altText;
    QString image;
    QString interactive;
    QString maxValue;
    QString initialValue;
    QString imageList;
    QString choices;
    QString choiceType;
    int top = 0;    // on the preview, recorded by every painting
    int bottom = 0; // on the preview, recorded by every painting
    bool selected = false;
    bool listener = false; // whether the item reports state changes
};

// Every text an item holds, for code that treats them alike.
inline constexpr QString FormItem::*const FormItemTexts[] = {
    &FormItem::sample,      &FormItem::name,        &FormItem::type,         &FormItem::label,
    &FormItem::text,        &FormItem::constraints, &FormItem::maxSize,      &FormItem::mode,
    &FormItem::timeZone,    &FormItem::layout,      &FormItem::altText,      &FormItem::image,
    &FormItem::interactive, &FormItem::maxValue,    &FormItem::initialValue, &FormItem::imageList,
    &FormItem::choices,     &FormItem::choiceType,
};

// Whether both hold the same form content; their places and selection do not count.
inline bool sameContent(const FormItem &a, const FormItem &b)
{
    if (a.listener != b.listener)
        return false;
    for (QString FormItem::*text : FormItemTexts) {
        if (a.*text != b.*text)
            return false;
    }
    return true;
}

// One command slot of a form; a slot is free while its caption is empty.
struct FormCommand {
    QString caption;
    QString priority;
    QString ctype;

    bool isFree() const { return caption.isEmpty(); }
    bool operator==(const FormCommand &other) const
    {
        return caption == other.caption && priority == other.priority && ctype == other.ctype;
    }
};
