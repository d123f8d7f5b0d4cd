#include "designer/phone/GeneratedValues.h"

#include "designer/model/FormItem.h"
#include "designer/model/ItemTypes.h"

#include <climits>
#include <optional>

namespace {

const QStringList TextFieldModes{QStringLiteral("ANY"),     QStringLiteral("EMAILADDR"),
                                 QStringLiteral("NUMERIC"), QStringLiteral("PHONENUMBER"),
                                 QStringLiteral("URL"),     QStringLiteral("DECIMAL")};
const QStringList TextFieldModifiers{
    QStringLiteral("PASSWORD"),          QStringLiteral("UNEDITABLE"),
    QStringLiteral("SENSITIVE"),         QStringLiteral("NON_PREDICTIVE"),
    QStringLiteral("INITIAL_CAPS_WORD"), QStringLiteral("INITIAL_CAPS_SENTENCE")};
const QStringList DateFieldModes{QStringLiteral("DATE"), QStringLiteral("TIME"), QStringLiteral("DATE_TIME")};
const QStringList ChoiceGroupTypes{QStringLiteral("EXCLUSIVE"), QStringLiteral("MULTIPLE"),
                                   QStringLiteral("POPUP")};
const QStringList ItemLayouts{QStringLiteral("LAYOUT_DEFAULT"),       QStringLiteral("LAYOUT_LEFT"),
                              QStringLiteral("LAYOUT_RIGHT"),         QStringLiteral("LAYOUT_CENTER"),
                              QStringLiteral("LAYOUT_TOP"),           QStringLiteral("LAYOUT_BOTTOM"),
                              QStringLiteral("LAYOUT_VCENTER"),       QStringLiteral("LAYOUT_NEWLINE_BEFORE"),
                              QStringLiteral("LAYOUT_NEWLINE_AFTER"), QStringLiteral("LAYOUT_SHRINK"),
                              QStringLiteral("LAYOUT_VSHRINK"),       QStringLiteral("LAYOUT_EXPAND"),
                              QStringLiteral("LAYOUT_VEXPAND"),       QStringLiteral("LAYOUT_2")};
const QStringList CommandTypes{QStringLiteral("SCREEN"), QStringLiteral("BACK"), QStringLiteral("CANCEL"),
                               QStringLiteral("OK"),     QStringLiteral("HELP"), QStringLiteral("STOP"),
                               QStringLiteral("EXIT"),   QStringLiteral("ITEM")};

constexpr int DefaultGaugeMaximum = 100;
constexpr int DefaultPriority = 1;
constexpr int IndefiniteGauge = -1;
constexpr int ContinuousIdle = 0; // Gauge.CONTINUOUS_IDLE

// Pascal's Trim: blanks and control characters off both ends.
QString trimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

// Tokens as the scripts' NumToken and GetToken see them: empty parts count.
QStringList tokens(const QString &text, QChar separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}

bool isDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// An optional sign and decimal digits.
bool isWholeNumber(const QString &text)
{
    const bool signed_ = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
    return isDigits(signed_ ? text.mid(1) : text);
}

// A whole number a Java int holds.
std::optional<int> javaInt(const QString &text)
{
    if (!isWholeNumber(text))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

int wholeNumber(const QString &value, int fallback)
{
    return javaInt(trimmed(value)).value_or(fallback);
}

QString constant(const QString &value, const QStringList &allowed, const QString &fallback)
{
    const QString name = trimmed(value).toUpper();
    return allowed.contains(name) ? name : fallback;
}

bool onlyOf(const QString &text, const QString &allowed)
{
    for (const QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

bool fitsMode(const QString &text, const QString &mode)
{
    if (text.isEmpty())
        return true;
    if (mode == QLatin1String("NUMERIC"))
        return javaInt(text).has_value() && !text.startsWith(QLatin1Char('+'));
    if (mode == QLatin1String("DECIMAL")) {
        const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
        return onlyOf(digits, QStringLiteral("0123456789.")) && digits.count(QLatin1Char('.')) <= 1 &&
               !QString(digits).remove(QLatin1Char('.')).isEmpty();
    }
    if (mode == QLatin1String("PHONENUMBER")) {
        const QString digits = text.startsWith(QLatin1Char('+')) ? text.mid(1) : text;
        return !digits.isEmpty() && onlyOf(digits, QStringLiteral("0123456789"));
    }
    return true;
}

void textField(const FormItem &item, GeneratedItem &values)
{
    QString mode;
    for (const QString &token : tokens(item.constraints, QLatin1Char('|'))) {
        const QString name = trimmed(token).toUpper();
        if (TextFieldModifiers.contains(name))
            values.password = values.password || name == QLatin1String("PASSWORD");
        else if (TextFieldModes.contains(name) && mode.isEmpty())
            mode = name;
    }
    values.text = fitsMode(item.text, mode.isEmpty() ? QStringLiteral("ANY") : mode) ? item.text : QString();
}

void choiceGroup(const FormItem &item, GeneratedItem &values)
{
    values.choiceType = trimmed(item.choiceType).toUpper() == QLatin1String("IMPLICIT")
                            ? QStringLiteral("EXCLUSIVE")
                            : constant(item.choiceType, ChoiceGroupTypes, QStringLiteral("EXCLUSIVE"));
    values.choices = tokens(item.choices, QLatin1Char(','));
    if (values.choices.isEmpty() || trimmed(item.imageList).isEmpty())
        return;
    const QStringList pictures = tokens(item.imageList, QLatin1Char(','));
    for (int i = 0; i < values.choices.size(); ++i)
        values.choicePictures << (i < pictures.size() ? trimmed(pictures.at(i)) : QString());
}

void gauge(const FormItem &item, GeneratedItem &values)
{
    const QString interactive = trimmed(item.interactive).toLower();
    values.interactive = interactive == QLatin1String("true");
    values.maximum = wholeNumber(item.maxValue, DefaultGaugeMaximum);
    values.indefinite = !values.interactive && values.maximum == IndefiniteGauge;
    if (!values.indefinite && values.maximum < 1)
        values.maximum = DefaultGaugeMaximum;
    const int initial = wholeNumber(item.initialValue, 0);
    if (values.indefinite)
        values.value = initial < 0 || initial > 3 ? ContinuousIdle : initial;
    else
        values.value = qBound(0, initial, values.maximum);
}

void imageItem(const FormItem &item, GeneratedItem &values)
{
    values.picture = trimmed(item.image);
    for (const QString &token : tokens(item.layout, QLatin1Char('|'))) {
        const QString name = trimmed(token).toUpper();
        if (ItemLayouts.contains(name))
            values.layout << name;
    }
}

} // namespace

GeneratedItem generatedItem(const FormItem &item)
{
    GeneratedItem values;
    values.label = item.label;
    const ItemTypeDescriptor *type = ItemTypes::find(item.type);
    if (!type)
        return values;
    switch (type->kind) {
    case ItemKind::StringItem:
        values.text = item.text;
        break;
    case ItemKind::TextField:
        textField(item, values);
        break;
    case ItemKind::DateField:
        values.dateMode = constant(item.mode, DateFieldModes, QStringLiteral("DATE_TIME"));
        break;
    case ItemKind::ChoiceGroup:
        choiceGroup(item, values);
        break;
    case ItemKind::Gauge:
        gauge(item, values);
        break;
    case ItemKind::ImageItem:
        imageItem(item, values);
        break;
    case ItemKind::Count:
        break;
    }
    return values;
}

GeneratedCommand generatedCommand(const FormCommand &command)
{
    return GeneratedCommand{command.caption, constant(command.ctype, CommandTypes, QStringLiteral("SCREEN")),
                            wholeNumber(command.priority, DefaultPriority)};
}
