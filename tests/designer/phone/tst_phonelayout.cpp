/*
 * Tests PhoneLayout, which places the items of a form in rows and breaks each item into the pieces
 * to draw. The main table builds a FormModel from small item lists, lays it out 120 pixels wide
 * and compares one line of text per item, so a failure can be read directly. Text and picture
 * sizes come from FixedMeasures, which keeps the results independent of fonts and image files. Two
 * smaller tests check the shortening of texts and the height of the whole form.
 */
#include "support/FormItems.h"

#include "designer/model/FormModel.h"
#include "designer/phone/PhoneLayout.h"

#include <QtTest>

namespace {

using FormItems::Properties;

// Every character 6 pixels wide, lines 10 high: positions are worked out by hand.
class FixedMeasures : public PhoneMeasures {
public:
    // Counts UTF-16 units, so a character stored as a surrogate pair measures 12 pixels. The elide
    // rows rely on this.
    int textWidth(const QString &text) override { return 6 * int(text.size()); }
    int lineHeight() const override { return 10; }
    QSize pictureSize(const QString &name) override
    {
        if (name == QLatin1String("a.png"))
            return QSize(20, 10);
        if (name == QLatin1String("tall.png"))
            return QSize(20, 30);
        // An invalid size tells the layout that there is no such picture.
        return QSize();
    }
};

// An item as plain data, so that a list of them can be a table column; layOut puts them into a
// model only when the row runs.
struct Item {
    QString type;
    Properties properties;
};
using Items = QList<Item>;

const QString NoLabel;

Item item(const QString &type, const QString &label, const Properties &properties = {})
{
    Properties all{{QStringLiteral("Label"), label}};
    all += properties;
    return Item{type, all};
}

Item text(const QString &text)
{
    return item(ItemType::StringItem, NoLabel, {{QStringLiteral("Text"), text}});
}

Item picture(const QString &name, const QString &layout = QString())
{
    return item(ItemType::ImageItem, NoLabel,
                {{QStringLiteral("Image"), name}, {QStringLiteral("Layout"), layout}});
}

QString partName(PhonePart part)
{
    // There is no default case, so a compiler that checks enum switches can warn when a new part
    // has no name here.
    switch (part) {
    case PhonePart::Label:
        return QStringLiteral("Label");
    case PhonePart::Text:
        return QStringLiteral("Text");
    case PhonePart::TextBox:
        return QStringLiteral("TextBox");
    case PhonePart::Popup:
        return QStringLiteral("Popup");
    case PhonePart::Radio:
        return QStringLiteral("Radio");
    case PhonePart::CheckBox:
        return QStringLiteral("CheckBox");
    case PhonePart::ChoiceText:
        return QStringLiteral("ChoiceText");
    case PhonePart::ChoicePicture:
        return QStringLiteral("ChoicePicture");
    case PhonePart::GaugeBar:
        return QStringLiteral("GaugeBar");
    case PhonePart::Picture:
        return QStringLiteral("Picture");
    }
    return QString();
}

QString describe(const PhonePiece &piece)
{
    QString what = partName(piece.part);
    // Marks are told apart by their state and gauges by their numbers; the other parts print their
    // text, in quotes so that an empty one is visible.
    if (piece.part == PhonePart::Radio || piece.part == PhonePart::CheckBox)
        what += piece.on ? QStringLiteral(" on") : QStringLiteral(" off");
    else if (piece.part == PhonePart::GaugeBar)
        what += QStringLiteral(" %1/%2").arg(piece.value).arg(piece.maximum);
    else
        what += QStringLiteral(" '%1'").arg(piece.text);
    // Only the top left corner of a piece is printed, so the rows do not check the sizes of
    // pieces, just those of items.
    return what + QStringLiteral(" %1,%2").arg(piece.rect.x()).arg(piece.rect.y());
}

// "index: x,y wxh | piece | piece ..." for each item.
QStringList describe(const PhoneFormLayout &layout)
{
    QStringList lines;
    for (const PhoneItem &item : layout.items) {
        QString line = QStringLiteral("%1: %2,%3 %4x%5")
                           .arg(item.index)
                           .arg(item.rect.x())
                           .arg(item.rect.y())
                           .arg(item.rect.width())
                           .arg(item.rect.height());
        for (const PhonePiece &piece : item.pieces)
            line += QStringLiteral(" | ") + describe(piece);
        lines << line;
    }
    return lines;
}

} // namespace

// addColumn and QFETCH carry values through the meta-type system, which has to know Items. The
// macro must stand at global scope, hence after the namespace is closed.
Q_DECLARE_METATYPE(Items)

// Small forms laid out in rows 120 pixels wide: where each item goes and what it shows.
class TestPhoneLayout : public QObject {
    Q_OBJECT

private slots:
    // The expected numbers rest on the fixed measures and a gap of 2 pixels, which lies between
    // neighbours in a row, between rows, and between a label and what it labels.
    void layOut_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<QStringList>("expected");
        const QString Image = ItemType::ImageItem;

        // The label takes 10 pixels and the gap 2, so the text starts at 12 and the item is 22
        // high. With its label the item spans the full 120 pixels.
        QTest::newRow("a label stands above its item's text")
            << Items{item(ItemType::StringItem, QStringLiteral("Name"),
                          {{QStringLiteral("Text"), QStringLiteral("Hello")}})}
            << QStringList{QStringLiteral("0: 0,0 120x22 | Label 'Name' 0,0 | Text 'Hello' 0,12")};
        // Without a label an item is only as wide as its text: 5 characters take 30 pixels, and
        // the next item starts at 32.
        QTest::newRow("texts without labels share a row")
            << Items{text(QStringLiteral("Hello")), text(QStringLiteral("World"))}
            << QStringList{QStringLiteral("0: 0,0 30x10 | Text 'Hello' 0,0"),
                           QStringLiteral("1: 32,0 30x10 | Text 'World' 32,0")};
        // A row holds 120 / 6 = 20 characters. Four words with their blanks make 19, and a fifth
        // would make 24. The blank at the break is dropped.
        QTest::newRow("a long text wraps at blanks")
            << Items{text(QStringLiteral("aaaa bbbb cccc dddd eeee"))}
            << QStringList{
                   QStringLiteral("0: 0,0 120x20 | Text 'aaaa bbbb cccc dddd' 0,0 | Text 'eeee' 0,10")};
        QTest::newRow("a word wider than the row is broken")
            << Items{text(QString(25, QLatin1Char('x')))}
            << QStringList{
                   QStringLiteral("0: 0,0 120x20 | Text 'xxxxxxxxxxxxxxxxxxxx' 0,0 | Text 'xxxxx' 0,10")};
        // The line break moves the item to the next row, at 10 + 2 = 12, and is itself not part of
        // the text drawn.
        QTest::newRow("a leading line break starts a row")
            << Items{text(QStringLiteral("Hi")), text(QStringLiteral("\nThere"))}
            << QStringList{QStringLiteral("0: 0,0 12x10 | Text 'Hi' 0,0"),
                           QStringLiteral("1: 0,12 30x10 | Text 'There' 0,12")};
        // The break at the end adds no empty line to the first item, which stays 10 high; it only
        // sends the next item to a new row.
        QTest::newRow("a trailing line break ends the row")
            << Items{text(QStringLiteral("Hi\n")), text(QStringLiteral("There"))}
            << QStringList{QStringLiteral("0: 0,0 12x10 | Text 'Hi' 0,0"),
                           QStringLiteral("1: 0,12 30x10 | Text 'There' 0,12")};
        // 96 for the text, 2 for the gap and 20 for the picture make 118, which is within 120.
        QTest::newRow("a picture that fits the rest of the row")
            << Items{text(QString(16, QLatin1Char('a'))), picture(QStringLiteral("a.png"))}
            << QStringList{QStringLiteral("0: 0,0 96x10 | Text 'aaaaaaaaaaaaaaaa' 0,0"),
                           QStringLiteral("1: 98,0 20x10 | Picture 'a.png' 98,0")};
        // One character more gives 102 + 2 + 20 = 124, so the picture moves down.
        QTest::newRow("a picture that does not fit the rest of the row")
            << Items{text(QString(17, QLatin1Char('a'))), picture(QStringLiteral("a.png"))}
            << QStringList{QStringLiteral("0: 0,0 102x10 | Text 'aaaaaaaaaaaaaaaaa' 0,0"),
                           QStringLiteral("1: 0,12 20x10 | Picture 'a.png' 0,12")};
        // Right-aligned, the picture starts at 120 - 20 = 100. The text before it keeps its
        // left-aligned row.
        QTest::newRow("a change of alignment starts a row")
            << Items{text(QStringLiteral("Hi")),
                     picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_RIGHT"))}
            << QStringList{QStringLiteral("0: 0,0 12x10 | Text 'Hi' 0,0"),
                           QStringLiteral("1: 100,12 20x10 | Picture 'a.png' 100,12")};
        // The new alignment and the explicit break both ask for a new row, but only one is
        // started: the picture stands at 12, as in the row above, with no empty row between.
        QTest::newRow("right with a line break before")
            << Items{text(QStringLiteral("Hi")),
                     picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE"))}
            << QStringList{QStringLiteral("0: 0,0 12x10 | Text 'Hi' 0,0"),
                           QStringLiteral("1: 100,12 20x10 | Picture 'a.png' 100,12")};
        // The text names no alignment and keeps the centring of the picture before it: (120 - 12)
        // / 2 = 54.
        QTest::newRow("the alignment holds for the items that follow")
            << Items{picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_CENTER | LAYOUT_NEWLINE_AFTER")),
                     text(QStringLiteral("Hi"))}
            << QStringList{QStringLiteral("0: 50,0 20x10 | Picture 'a.png' 50,0"),
                           QStringLiteral("1: 54,12 12x10 | Text 'Hi' 54,12")};
        // The row is centred as one block: 20 + 2 + 20 = 42 wide, so it starts at (120 - 42) / 2 =
        // 39. Layout names match in either case.
        QTest::newRow("centred items share a centred row")
            << Items{picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_CENTER")),
                     picture(QStringLiteral("a.png"), QStringLiteral("layout_center"))}
            << QStringList{QStringLiteral("0: 39,0 20x10 | Picture 'a.png' 39,0"),
                           QStringLiteral("1: 61,0 20x10 | Picture 'a.png' 61,0")};
        QTest::newRow("a line break after")
            << Items{picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_NEWLINE_AFTER")),
                     picture(QStringLiteral("a.png"))}
            << QStringList{QStringLiteral("0: 0,0 20x10 | Picture 'a.png' 0,0"),
                           QStringLiteral("1: 0,12 20x10 | Picture 'a.png' 0,12")};
        QTest::newRow("unknown layout names are left out")
            << Items{text(QStringLiteral("Hi")),
                     picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_SIDEWAYS"))}
            << QStringList{QStringLiteral("0: 0,0 12x10 | Text 'Hi' 0,0"),
                           QStringLiteral("1: 14,0 20x10 | Picture 'a.png' 14,0")};
        // The tall picture makes the row 30 high. An item 10 high then stands at 0 for top, at (30
        // - 10) / 2 = 10 for the middle and at 30 - 10 = 20 for the bottom.
        QTest::newRow("items stand on the row's bottom unless told otherwise")
            << Items{picture(QStringLiteral("tall.png")),
                     picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_TOP")),
                     picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_VCENTER")),
                     picture(QStringLiteral("a.png"))}
            << QStringList{QStringLiteral("0: 0,0 20x30 | Picture 'tall.png' 0,0"),
                           QStringLiteral("1: 22,0 20x10 | Picture 'a.png' 22,0"),
                           QStringLiteral("2: 44,10 20x10 | Picture 'a.png' 44,10"),
                           QStringLiteral("3: 66,20 20x10 | Picture 'a.png' 66,20")};
        // The gap comes off first, then the rest is split: (120 - 2) / 2 = 59 for each item. The
        // pictures stay at the left edge of their widened items.
        QTest::newRow("expanding items share the room left")
            << Items{picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_EXPAND")),
                     picture(QStringLiteral("a.png"), QStringLiteral("LAYOUT_EXPAND"))}
            << QStringList{QStringLiteral("0: 0,0 59x10 | Picture 'a.png' 0,0"),
                           QStringLiteral("1: 61,0 59x10 | Picture 'a.png' 61,0")};
        // The unknown picture adds no piece and no height, so the item is as high as its label. It
        // still fills the row, and the text goes below.
        QTest::newRow("a missing picture leaves the label")
            << Items{item(Image, QStringLiteral("Gone"),
                          {{QStringLiteral("Image"), QStringLiteral("nothere.png")}}),
                     text(QStringLiteral("Hi"))}
            << QStringList{QStringLiteral("0: 0,0 120x10 | Label 'Gone' 0,0"),
                           QStringLiteral("1: 0,12 12x10 | Text 'Hi' 0,12")};
        // Neither neighbour may share the row, though there is room beside "Hi". The box is 16
        // high, so the last text starts at 12 + 16 + 2 = 30.
        QTest::newRow("a text field takes a row of its own")
            << Items{text(QStringLiteral("Hi")),
                     item(ItemType::TextField, NoLabel, {{QStringLiteral("Text"), QStringLiteral("abc")}}),
                     text(QStringLiteral("Ho"))}
            << QStringList{QStringLiteral("0: 0,0 12x10 | Text 'Hi' 0,0"),
                           QStringLiteral("1: 0,12 120x16 | TextBox 'abc' 0,12"),
                           QStringLiteral("2: 0,30 12x10 | Text 'Ho' 0,30")};
        // The box is still drawn at full size when its text is refused.
        QTest::newRow("letters in a NUMERIC field are not set")
            << Items{item(ItemType::TextField, NoLabel,
                          {{QStringLiteral("Text"), QStringLiteral("abc")},
                           {QStringLiteral("Constraints"), QStringLiteral("NUMERIC")}})}
            << QStringList{QStringLiteral("0: 0,0 120x16 | TextBox '' 0,0")};
        // One asterisk is shown for each character. The height is 10 for the label, 2 for the gap
        // and 16 for the box.
        QTest::newRow("a PASSWORD field is masked")
            << Items{item(ItemType::TextField, QStringLiteral("PIN"),
                          {{QStringLiteral("Text"), QStringLiteral("1234")},
                           {QStringLiteral("Constraints"), QStringLiteral("NUMERIC | PASSWORD")}})}
            << QStringList{QStringLiteral("0: 0,0 120x28 | Label 'PIN' 0,0 | TextBox '****' 0,12")};
        QTest::newRow("a gauge above its maximum shows the maximum")
            << Items{item(ItemType::Gauge, NoLabel,
                          {{QStringLiteral("InitValue"), QStringLiteral("150")},
                           {QStringLiteral("MaxValue"), QStringLiteral("100")}})}
            << QStringList{QStringLiteral("0: 0,0 120x8 | GaugeBar 100/100 0,0")};
        // Interactive has to be False for a maximum of -1 to count. 7 is not a state of such a
        // gauge, so 0 is shown.
        QTest::newRow("an indefinite gauge")
            << Items{item(ItemType::Gauge, NoLabel,
                          {{QStringLiteral("InitValue"), QStringLiteral("7")},
                           {QStringLiteral("MaxValue"), QStringLiteral("-1")},
                           {QStringLiteral("Interactive"), QStringLiteral("False")}})}
            << QStringList{QStringLiteral("0: 0,0 120x8 | GaugeBar 0/-1 0,0")};
        QTest::newRow("a POPUP choice group shows its first choice")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("Rot,Grün")},
                           {QStringLiteral("ChoiceType"), QStringLiteral("POPUP")}})}
            << QStringList{QStringLiteral("0: 0,0 120x16 | Popup 'Rot' 0,0")};
        // Marks stand in a column of their own at 1, a pixel below the top of their line, and the
        // texts start at 11. Each choice here takes one line of 10, with no gap between choices.
        QTest::newRow("EXCLUSIVE choices, the first selected")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("A,B")}})}
            << QStringList{QStringLiteral("0: 0,0 120x20 | Radio on 1,1 | ChoiceText 'A' 11,0 | Radio off "
                                          "1,11 | ChoiceText 'B' 11,10")};
        // Unlike an EXCLUSIVE group, a MULTIPLE one starts with nothing chosen, its first choice
        // included.
        QTest::newRow("MULTIPLE choices, none ticked")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("A")},
                           {QStringLiteral("ChoiceType"), QStringLiteral("MULTIPLE")}})}
            << QStringList{QStringLiteral("0: 0,0 120x10 | CheckBox off 1,1 | ChoiceText 'A' 11,0")};
        // The picture makes the first choice 30 high, and its single line is centred beside it at
        // (30 - 10) / 2 = 10. The text starts at 11 + 20 + 3 = 34. The second choice has no
        // picture, so its text moves back to 11.
        QTest::newRow("a choice's picture stands before its text")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("A,B")},
                           {QStringLiteral("ImageList"), QStringLiteral("tall.png")}})}
            << QStringList{QStringLiteral(
                   "0: 0,0 120x40 | Radio on 1,11 | ChoicePicture 'tall.png' 11,0 | ChoiceText 'A' 34,10 | "
                   "Radio off 1,31 | ChoiceText 'B' 11,30")};
        // Beside the mark 120 - 11 = 109 pixels are left, or 18 characters. Three words make 14
        // and a fourth would make 19. The second choice starts below both lines, at 20.
        QTest::newRow("a long choice wraps beside its mark, the mark by its first line")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("aaaa bbbb cccc dddd eeee,B")},
                           {QStringLiteral("ChoiceType"), QStringLiteral("MULTIPLE")}})}
            << QStringList{
                   QStringLiteral("0: 0,0 120x30 | CheckBox off 1,1 | ChoiceText 'aaaa bbbb cccc' 11,0 | "
                                  "ChoiceText 'dddd eeee' 11,10 | CheckBox off 1,21 | ChoiceText 'B' 11,20")};
        // Beside the picture 120 - 34 = 86 pixels are left, just enough for the 14 characters of
        // three words, at 84. Two lines are not centred against the picture: they start at its
        // top, and the mark stays by the first.
        QTest::newRow("a wrapped choice's lines start at the top of its picture")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("aaaa bbbb cccc dddd")},
                           {QStringLiteral("ImageList"), QStringLiteral("tall.png")}})}
            << QStringList{QStringLiteral("0: 0,0 120x30 | Radio on 1,1 | ChoicePicture 'tall.png' 11,0 | "
                                          "ChoiceText 'aaaa bbbb cccc' 34,0 | ChoiceText 'dddd' 34,10")};
        // The shortened text takes 15 * 6 = 90 pixels. One more letter, after the blank, would
        // take 102, which is more than the popup leaves for text within its 120.
        QTest::newRow("a POPUP choice too long for its line ends with an ellipsis")
            << Items{item(ItemType::ChoiceGroup, NoLabel,
                          {{QStringLiteral("ItemList"), QStringLiteral("United Kingdom of Great Britain")},
                           {QStringLiteral("ChoiceType"), QStringLiteral("POPUP")}})}
            << QStringList{QStringLiteral("0: 0,0 120x16 | Popup 'United Kingdom\u2026' 0,0")};
        // An unknown mode shows both placeholders, one below the other, so that item is 20 high.
        // Date fields span the whole row even without a label.
        QTest::newRow("date and time placeholders")
            << Items{item(ItemType::DateField, NoLabel, {{QStringLiteral("Mode"), QStringLiteral("DATE")}}),
                     item(ItemType::DateField, NoLabel,
                          {{QStringLiteral("Mode"), QStringLiteral("whenever")}})}
            << QStringList{QStringLiteral("0: 0,0 120x10 | Text '[date]' 0,0"),
                           QStringLiteral("1: 0,12 120x20 | Text '[date]' 0,12 | Text '[time]' 0,22")};
    }

    void layOut()
    {
        QFETCH(Items, items);
        QFETCH(QStringList, expected);
        FormModel model;
        // Items are added in list order, which gives them the indexes that the expected lines
        // begin with.
        for (const Item &item : items)
            FormItems::add(model, item.type, item.properties);
        FixedMeasures measures;
        QCOMPARE(describe(PhoneLayout::layOut(model, 120, measures)), expected);
    }

    void elide_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("a text that fits") << QStringLiteral("abc") << 18 << QStringLiteral("abc");
        // 24 pixels hold four characters, and the ellipsis takes one of them.
        QTest::newRow("cut after a character")
            << QStringLiteral("abcdef") << 24 << QStringLiteral("abc") + ellipsis;
        // Four characters fit before the ellipsis, but the fourth is a blank and is dropped, so
        // the result is narrower than the room given.
        QTest::newRow("no blank before the ellipsis")
            << QStringLiteral("abc def") << 30 << QStringLiteral("abc") + ellipsis;
        // After the ellipsis 12 pixels are left, enough for "a" and half of the surrogate pair.
        // Cutting there would leave a broken character, so the whole pair goes.
        QTest::newRow("never half a character")
            << QStringLiteral("a\U0001F600b") << 18 << QStringLiteral("a") + ellipsis;
        QTest::newRow("no room but for the ellipsis") << QStringLiteral("abc") << 6 << ellipsis;
    }

    void elide()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        FixedMeasures measures;
        QCOMPARE(PhoneLayout::elide(text, width, measures), expected);
    }

    void formHeightEndsWithTheLastRow()
    {
        FormModel model;
        FormItems::add(model, ItemType::StringItem, {{QStringLiteral("Label"), QStringLiteral("Name")}});
        FixedMeasures measures;
        // 22 is the height that the first row of layOut_data gives a labelled text. No gap follows
        // the last row, or the result would be 24.
        QCOMPARE(PhoneLayout::layOut(model, 120, measures).height, 22);
    }
};

QTEST_GUILESS_MAIN(TestPhoneLayout)
#include "tst_phonelayout.moc"
