/*
 * Checks a typed value or a pasted line against the limits of the form file before the caller uses
 * it, and tells the user the reason of a refusal. The rules themselves come from FormFile; the
 * functions here keep no state and change nothing in the text.
 */
#include "toolwindows/FormValueCheck.h"

#include "designer/model/FormFile.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QLocale>

namespace FormValueCheck {

namespace {

// `what` is the translated start of the sentence, up to "is". The limit is written with English
// digit grouping, whatever the system's locale.
QString tooLongMessage(const QString &what)
{
    return QCoreApplication::translate("FormValueCheck",
                                       "%1 longer than %2 characters, the most a value may hold.")
        .arg(what, QLocale(QLocale::English).toString(FormFile::MaxValueLength));
}

} // namespace

// The characters are checked before the length, so a value that breaks both rules brings up one
// message, not two.
bool accepts(Dialogs &dialogs, QWidget *parent, const QString &value)
{
    if (!FormFile::canHold(value)) {
        dialogs.information(
            parent, QCoreApplication::translate("FormValueCheck", "Invalid value"),
            QCoreApplication::translate(
                "FormValueCheck",
                "A value may not contain \"#\" or a line break: the form file could not hold it."));
        return false;
    }
    if (!FormFile::fitsValueLength(value)) {
        dialogs.information(parent, QCoreApplication::translate("FormValueCheck", "Invalid value"),
                            tooLongMessage(QCoreApplication::translate("FormValueCheck", "The value is")));
        return false;
    }
    return true;
}

bool acceptsLine(Dialogs &dialogs, QWidget *parent, const QString &line)
{
    if (FormFile::lineFitsValueLength(line))
        return true;
    dialogs.information(parent, QCoreApplication::translate("FormValueCheck", "Invalid value"),
                        tooLongMessage(QCoreApplication::translate(
                            "FormValueCheck", "Nothing was pasted: a value of the text is")));
    return false;
}

} // namespace FormValueCheck
