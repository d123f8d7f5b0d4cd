#pragma once

#include <QString>

// One item of a form. Every property is kept as the text the user typed; only the
// positions, the selection and the listener flag are not strings.
struct TMIDPComponent {
    QString wert; // sample value the preview measures; never shown or saved
    QString Name;
    QString Typ;
    QString LabelM;
    QString Text;
    QString Constraints;
    QString MaxSize;
    QString Mode;
    QString TimeZone;
    QString Layout;
    QString AlternText;
    QString Image;
    QString Interactive;
    QString maxValue;
    QString initValue;
    QString imageList;
    QString ItemList;
    QString ChoiceType;
    int yoben = 0;  // top on the preview, recorded by every painting
    int yunten = 0; // bottom on the preview, recorded by every painting
    bool selected = false;
    bool ItemStateChangedListener = false;
};

// One command slot of a form; a slot is free while its caption is empty.
struct TCommand {
    QString caption;
    QString priority;
    QString ctype;

    bool isFree() const { return caption.isEmpty(); }
};

namespace ItemType {
inline const QString StringItem = QStringLiteral("StringItem");
inline const QString TextField = QStringLiteral("TextField");
inline const QString DateField = QStringLiteral("DateField");
inline const QString ChoiceGroup = QStringLiteral("ChoiceGroup");
inline const QString Gauge = QStringLiteral("Gauge");
inline const QString ImageItem = QStringLiteral("ImageItem");

inline bool isItemType(const QString &name)
{
    return name == StringItem || name == TextField || name == DateField || name == ChoiceGroup ||
           name == Gauge || name == ImageItem;
}
} // namespace ItemType
