#pragma once

#include <QString>
#include <QStringList>

struct FormItem;
struct FormCommand;

// The values the generated class ("MIDP 2.0 Form.pas") hands the phone for an
// item or a command: what the phone view shows. They come from the form rules,
// which are held against the generator case by case: a value the generator
// refuses is replaced as it is there (letters in a NUMERIC field leave it
// empty, a gauge value above its maximum becomes the maximum, unknown names
// take the default), so the phone view shows what the phone will get.
struct GeneratedItem {
    QString label;
    // StringItem: its text. TextField: its content as the phone gets it.
    QString text;
    bool password = false; // TextField: PASSWORD among the constraints
    QString dateMode;      // DateField: DATE, TIME or DATE_TIME
    QString choiceType;    // ChoiceGroup: EXCLUSIVE, MULTIPLE or POPUP
    QStringList choices;
    QStringList choicePictures; // as many as choices, empty where none; empty when none at all
    bool interactive = false;   // Gauge
    bool indefinite = false;    // Gauge: Gauge.INDEFINITE; value is then its state, 0 to 3
    int maximum = 0;
    int value = 0;
    QString picture; // ImageItem: the picture's name in res; empty for none
    int layout = 0;  // ImageItem: formrules::Layouts flags
};

struct GeneratedCommand {
    QString caption;
    int type = 1; // formrules::CommandTypes
    int priority = 1;
};

// The one place the phone view reads an item's or a command's values from.
GeneratedItem generatedItem(const FormItem &item);
GeneratedCommand generatedCommand(const FormCommand &command);
