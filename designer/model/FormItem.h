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

// One command slot of a form; a slot is free while its caption is empty.
struct FormCommand {
    QString caption;
    QString priority;
    QString ctype;

    bool isFree() const { return caption.isEmpty(); }
};
