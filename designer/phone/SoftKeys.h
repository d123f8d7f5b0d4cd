#pragma once

#include "designer/phone/GeneratedValues.h"

#include <QString>
#include <QStringList>

#include <vector>

// Which commands stand on the two soft keys, by one rule in the manner of
// MIDP phones:
// - the right key holds the negative command (BACK, EXIT, CANCEL, STOP) of the
//   highest priority, that is the smallest number; of equal ones, the first
//   in the form;
// - the left key holds the only other command; when there are more, it says
//   "Menu" and opens the list of them, ordered by priority (equal ones in the
//   order of the form).
struct SoftKeys {
    QString left;  // empty: nothing on the key
    QString right; // empty: nothing on the key
    bool leftOpensMenu = false;
    QStringList menu; // the captions the menu lists, top first

    static SoftKeys fromCommands(const std::vector<GeneratedCommand> &commands, const QString &menuCaption);
};
