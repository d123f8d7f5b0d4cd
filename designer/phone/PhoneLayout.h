#pragma once

#include "designer/model/ItemTypes.h"
#include "designer/phone/GeneratedValues.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class FormModel;

// What the phone layout measures with: text in the phone's item font, and the
// pictures the phone gets.
class PhoneMeasures {
public:
    virtual ~PhoneMeasures() = default;
    virtual int textWidth(const QString &text) = 0;
    virtual int lineHeight() const = 0;
    // The size of a picture of the project's res folder; empty when the phone
    // gets none (no such file), which leaves just the item's label.
    virtual QSize pictureSize(const QString &name) = 0;
};

// One thing the phone draws for an item.
enum class PhonePart {
    Label,         // one line of the item's label
    Text,          // one line of a StringItem's text, or a DateField's placeholder
    TextBox,       // a TextField's box; text is what it shows (masked for PASSWORD)
    Popup,         // a POPUP ChoiceGroup's one line showing the selected choice
    Radio,         // an EXCLUSIVE choice's circle; `on` when selected
    CheckBox,      // a MULTIPLE choice's box; `on` when ticked
    ChoiceText,    // a choice's text
    ChoicePicture, // a choice's picture; text is its name
    GaugeBar,      // value of maximum; `on` when interactive; indefinite when maximum < 0
    Picture,       // an ImageItem's picture; text is its name
};

struct PhonePiece {
    PhonePart part;
    QRect rect;
    QString text;
    bool on = false;
    int value = 0;
    int maximum = 0;
};

// An item as the phone lays it out, in the coordinates of the form's
// scrolling area (its first row at y = 0).
struct PhoneItem {
    int index;  // in the form
    QRect rect; // round all it draws
    // What it draws, top first: its label's lines and its content, each a box
    // of its own. Another item may share the content's row, inside `rect`.
    std::vector<QRect> boxes;
    std::vector<PhonePiece> pieces;
};

struct PhoneFormLayout {
    std::vector<PhoneItem> items;
    int height = 0; // of all rows
};

// Lays out a form's items by the MIDP 2.0 Form rules, in rows as wide as
// `width`:
// - a label stands on lines of its own above its item's content;
// - ChoiceGroup, DateField, Gauge and TextField (which the generated code
//   never gives LAYOUT_2) take rows of their own; StringItems and ImageItems
//   share a row while they fit;
// - a row breaks before LAYOUT_NEWLINE_BEFORE and after LAYOUT_NEWLINE_AFTER,
//   before and after a StringItem's leading and trailing line break, and
//   where the horizontal alignment (LAYOUT_LEFT, _CENTER, _RIGHT) changes;
//   a row is aligned as its items say, starting at the left;
// - in a row, items stand on its bottom unless LAYOUT_TOP or LAYOUT_VCENTER
//   says otherwise; LAYOUT_EXPAND items share the row's room left over;
// - text wraps at blanks, a word wider than the row by characters; so do
//   the texts of choices (the phone's default fit policy), each choice as
//   high as its lines; a POPUP group's one line ends with an ellipsis where
//   its selected choice does not fit.
namespace PhoneLayout {

constexpr int ItemGap = 2; // between items of a row
constexpr int RowGap = 2;  // between rows

struct Input {
    ItemKind kind;
    GeneratedItem values;
};

PhoneFormLayout layOut(const std::vector<Input> &items, int width, PhoneMeasures &measures);
// The form's items with the values the generated code gives them; an item of
// no known type takes no room.
PhoneFormLayout layOut(const FormModel &model, int width, PhoneMeasures &measures);

// `text` in lines no wider than `width`.
QStringList wrap(const QString &text, int width, PhoneMeasures &measures);
// `text` as it fits one line `width` wide: whole, or cut after a character
// and ended with an ellipsis ("\u2026").
QString elide(const QString &text, int width, PhoneMeasures &measures);
// Where a POPUP group's line of `popup` shows the selected choice: left of its arrow.
QRect popupTextArea(const QRect &popup);

// The placeholders of a DateField without a date.
QString datePlaceholder();
QString timePlaceholder();

} // namespace PhoneLayout
