/*
 * Checks with Qt Test that the property grid, the object chooser, the listener check box and the
 * commands page stay in step with the form being designed. Qt Test calls init() and cleanup()
 * around each data row, so every row starts with a new window holding the same six items and two
 * commands. The tests select an object by a press on the preview or through the chooser, then edit
 * it in a real cell editor or directly through applyEditedValue(). They compare the grid with the
 * stored properties or form lines, and the messages gathered in dialogs.shown with the expected
 * texts.
 */
#include "designer/model/FormFile.h"
#include "support/OpenFormWindow.h"
#include "support/TemporarySettings.h"
#include "toolwindows/CommandsPage.h"
#include "toolwindows/FlagsEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// One item of every type, then the form, the items named StringItem1,
// TextField1 and so on.
const QStringList SurveyForm = {
    QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:Hello#Text:World#"),
    QStringLiteral(
        "RIZEZirorezObject#Type:TextField#Name:TextField1#Label:Name#Text:Ann#Constraints:ANY#MaxSize:20#"
        "ItemStateListener:true#"),
    QStringLiteral("RIZEZirorezObject#Type:DateField#Name:DateField1#Label:When#TimeZone:UTC#Mode:DATE_TIME#"
                   "ItemStateListener:false#"),
    QStringLiteral("RIZEZirorezObject#Type:ChoiceGroup#Name:ChoiceGroup1#Label:Pick#ItemList:A,B#ImageList:#"
                   "ChoiceType:EXCLUSIVE#ItemStateListener:true#"),
    QStringLiteral(
        "RIZEZirorezObject#Type:Gauge#Name:Gauge1#Label:Level#InitValue:25#MaxValue:100#Interactive:True#"
        "ItemStateListener:false#"),
    QStringLiteral(
        "RIZEZirorezObject#Type:ImageItem#Name:ImageItem1#Label:Logo#Image:logo.png#Layout:LAYOUT_CENTER#"
        "AlternText:Our logo#"),
    QStringLiteral("RIZEZirorezObject#Type:Form#Name:Survey#Label:Survey title#FormTickerText:News#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Save#Priority:1#CType:OK#"),
    QStringLiteral("RIZEZirorezObject#Type:Command#Caption:Back#Priority:2#CType:Back#"),
};

// The order must match the item lines of SurveyForm, because select() passes a position in this
// list to pressOnItem(): Gauge1 is at 4, so a press on item 4 has to hit the gauge.
const QStringList ItemNames = {QStringLiteral("StringItem1"), QStringLiteral("TextField1"),
                               QStringLiteral("DateField1"),  QStringLiteral("ChoiceGroup1"),
                               QStringLiteral("Gauge1"),      QStringLiteral("ImageItem1")};

// The thirteen choices of the Layout row after a press on the image item. Order counts, since the
// rows are compared as text.
const QString ClickLayouts = QStringLiteral(
    "LAYOUT_DEFAULT;LAYOUT_LEFT;LAYOUT_CENTER;LAYOUT_RIGHT;LAYOUT_LEFT | LAYOUT_NEWLINE_BEFORE;"
    "LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER;LAYOUT_LEFT | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER;"
    "LAYOUT_CENTER | LAYOUT_NEWLINE_BEFORE;LAYOUT_CENTER | LAYOUT_NEWLINE_AFTER;"
    "LAYOUT_CENTER | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER;LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE;"
    "LAYOUT_RIGHT | LAYOUT_NEWLINE_AFTER;LAYOUT_RIGHT | LAYOUT_NEWLINE_BEFORE | LAYOUT_NEWLINE_AFTER");
// The chooser fills the same Layout row with only these six single names, in another order and
// without combinations.
const QString ChooserLayouts = QStringLiteral(
    "LAYOUT_DEFAULT;LAYOUT_CENTER;LAYOUT_LEFT;LAYOUT_NEWLINE_AFTER;LAYOUT_NEWLINE_BEFORE;LAYOUT_RIGHT");

} // namespace

// One instance serves the whole run, so m_settings is shared by all tests while m_form is replaced
// for each data row.
class TestPropertySheet : public QObject {
    Q_OBJECT

    TemporarySettings m_settings; // the windows remember the form last open
    // Declared after m_settings so that, should a window still exist when the object is destroyed,
    // it goes first and the temporary settings outlive it.
    std::unique_ptr<OpenFormWindow> m_form;

    // Selects the object by a press on the preview or by the item chooser.
    void select(const QString &fill, const QString &object)
    {
        // The form's own name is not in ItemNames, so "Survey" gives -1 and ends in the press
        // below the items, which selects the form.
        const int index = ItemNames.indexOf(object);
        // Any fill other than "chooser" counts as a press, so a misspelled tag in a data table
        // would silently test the click path.
        if (fill == QLatin1String("chooser"))
            m_form->choose(object);
        else if (index >= 0)
            m_form->pressOnItem(index);
        else
            m_form->pressBelowItems();
    }

    // Fetched anew on each call, because the box belongs to the window that init() replaces; a
    // pointer kept from one data row would dangle in the next.
    QCheckBox *listenerBox() const { return m_form->properties().listenerBox(); }
    bool commandsPageShown() const
    {
        // The stack is found by its object name, so renaming it in the window means renaming it
        // here too.
        const auto *stack =
            m_form->properties().findChild<QStackedWidget *>(QStringLiteral("secondTabStack"));
        return stack->currentWidget() == m_form->properties().commandsPage();
    }
    bool commandButtonsEnabled() const
    {
        // The add button stands for the command buttons. isEnabled() is also false when a parent
        // widget is disabled, so the check holds whether the button or its container is switched
        // off.
        return m_form->properties().findChild<QWidget *>(QStringLiteral("btnAddCommand"))->isEnabled();
    }

private slots:
    void init()
    {
        m_form = std::make_unique<OpenFormWindow>();
        // These two names come back as the choices of the Image row after a press, in the order
        // given here: "[logo.png;bird.png]".
        m_form->setImages({QStringLiteral("logo.png"), QStringLiteral("bird.png")});
        m_form->load(SurveyForm);
    }
    // Destroys the window before the next init() rather than during it, so two windows never exist
    // at once.
    void cleanup() { m_form.reset(); }

    // Each expected row reads "caption=value", followed by the choices if the row has a list.
    // Plain brackets hold choices, "only[...]" marks a row limited to them, and "flags[...]" holds
    // modifiers that can be added to the one chosen value.
    void rowsOfEveryObject_data()
    {
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("rows");
        // The form line calls the ticker FormTickerText, but its row is captioned TickerText. The
        // two commands of the form have no row here; they belong to the commands page.
        const QStringList form = {QStringLiteral("Name=Survey"), QStringLiteral("Label=Survey title"),
                                  QStringLiteral("TickerText=News")};
        const QStringList stringItem = {QStringLiteral("Name=StringItem1"), QStringLiteral("Label=Hello"),
                                        QStringLiteral("Text=World")};
        // ItemStateListener is in the form line but not among the rows, since the check box shows
        // it; a row for it would make this comparison fail.
        const QStringList textField = {
            QStringLiteral("Name=TextField1"), QStringLiteral("Label=Name"), QStringLiteral("Text=Ann"),
            QStringLiteral("Constraints=ANY only[ANY;EMAILADDR;NUMERIC;PHONENUMBER;URL;DECIMAL] "
                           "flags[PASSWORD;UNEDITABLE;SENSITIVE;NON_PREDICTIVE;INITIAL_CAPS_WORD;"
                           "INITIAL_CAPS_SENTENCE]"),
            QStringLiteral("MaxSize=20")};
        const QStringList dateField = {QStringLiteral("Name=DateField1"), QStringLiteral("Label=When"),
                                       QStringLiteral("TimeZone=UTC"),
                                       QStringLiteral("Mode=DATE_TIME only[DATE;TIME;DATE_TIME]")};
        const QStringList choiceGroup = {
            QStringLiteral("Name=ChoiceGroup1"), QStringLiteral("Label=Pick"), QStringLiteral("ItemList=A,B"),
            QStringLiteral("ImageList="),
            QStringLiteral("ChoiceType=EXCLUSIVE only[EXCLUSIVE;MULTIPLE;POPUP]")};
        const QStringList gauge = {QStringLiteral("Name=Gauge1"), QStringLiteral("Label=Level"),
                                   QStringLiteral("InitValue=25"), QStringLiteral("MaxValue=100"),
                                   QStringLiteral("Interactive=True only[False;True]")};
        // For the form and these five items both ways of selecting must give identical rows, so
        // one list serves "click" and "chooser". The image item differs and is listed separately
        // below.
        for (const QString &fill : {QStringLiteral("click"), QStringLiteral("chooser")}) {
            // Keeps the Latin-1 bytes alive for the whole loop body, as constData() only points
            // into them while addRow() formats names such as "click Gauge".
            const QByteArray tag = fill.toLatin1();
            QTest::addRow("%s form", tag.constData()) << fill << QStringLiteral("Survey") << form;
            QTest::addRow("%s StringItem", tag.constData())
                << fill << QStringLiteral("StringItem1") << stringItem;
            QTest::addRow("%s TextField", tag.constData())
                << fill << QStringLiteral("TextField1") << textField;
            QTest::addRow("%s DateField", tag.constData())
                << fill << QStringLiteral("DateField1") << dateField;
            QTest::addRow("%s ChoiceGroup", tag.constData())
                << fill << QStringLiteral("ChoiceGroup1") << choiceGroup;
            QTest::addRow("%s Gauge", tag.constData()) << fill << QStringLiteral("Gauge1") << gauge;
        }
        // A press offers the images of the window and puts AlternText before Layout.
        QTest::newRow("click ImageItem")
            << QStringLiteral("click") << QStringLiteral("ImageItem1")
            << QStringList{QStringLiteral("Name=ImageItem1"), QStringLiteral("Label=Logo"),
                           QStringLiteral("Image=logo.png [logo.png;bird.png]"),
                           QStringLiteral("AlternText=Our logo"),
                           QStringLiteral("Layout=LAYOUT_CENTER [") + ClickLayouts + QLatin1Char(']')};
        // The chooser offers only Image.png, although the stored value is logo.png, and puts
        // Layout before AlternText. Both variants are pinned, so unifying the two fill paths means
        // changing these rows as well.
        QTest::newRow("chooser ImageItem")
            << QStringLiteral("chooser") << QStringLiteral("ImageItem1")
            << QStringList{QStringLiteral("Name=ImageItem1"), QStringLiteral("Label=Logo"),
                           QStringLiteral("Image=logo.png [Image.png]"),
                           QStringLiteral("Layout=LAYOUT_CENTER [") + ChooserLayouts + QLatin1Char(']'),
                           QStringLiteral("AlternText=Our logo")};
    }

    void rowsOfEveryObject()
    {
        QFETCH(QString, fill);
        QFETCH(QString, object);
        QFETCH(QStringList, rows);
        // init() leaves the form selected, so the "Survey" rows select what is already current and
        // still expect a complete fill.
        select(fill, object);
        QCOMPARE(m_form->rows(), rows);
        // Matters most for the click rows, where the chooser was not touched and has to follow the
        // press by itself.
        QCOMPARE(m_form->chooser().currentText(), object);
        QCOMPARE(m_form->grid().headerItem()->text(0), QStringLiteral("Property"));
        QCOMPARE(m_form->grid().headerItem()->text(1), QStringLiteral("Value"));
    }

    // The last two columns describe the check box: whether it is checked and whether it can be
    // used. They are independent, as the chooser rows with a checked but disabled box show.
    void listenerBoxAndSecondTab_data()
    {
        // QTest stores a plain string literal streamed into a row as a QString, so these columns
        // can be QString although the rows below use no QStringLiteral.
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("commandsPage");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("boxEnabled");
        // The flag is set on StringItem1, TextField1, ChoiceGroup1 and ImageItem1.
        QTest::newRow("click form") << "click"
                                    << "Survey" << true << true << false << true;
        // The test sets the flag on this item, yet after a press the box must be unchecked and
        // disabled. The stored flag therefore cannot be read off the box for this type.
        QTest::newRow("click StringItem") << "click"
                                          << "StringItem1" << false << false << false << false;
        QTest::newRow("click TextField") << "click"
                                         << "TextField1" << false << true << true << true;
        QTest::newRow("click DateField") << "click"
                                         << "DateField1" << false << true << false << true;
        QTest::newRow("click ChoiceGroup") << "click"
                                           << "ChoiceGroup1" << false << true << true << true;
        QTest::newRow("click Gauge") << "click"
                                     << "Gauge1" << false << true << false << true;
        QTest::newRow("click ImageItem") << "click"
                                         << "ImageItem1" << false << false << false << false;
        // The chooser leaves the box as it was for the form: it was checked.
        QTest::newRow("chooser form") << "chooser"
                                      << "Survey" << true << true << true << true;
        // Same item, other path: the chooser disables the box but it ends up checked, where a
        // press leaves it unchecked.
        QTest::newRow("chooser StringItem") << "chooser"
                                            << "StringItem1" << false << false << true << false;
        QTest::newRow("chooser TextField") << "chooser"
                                           << "TextField1" << false << true << true << true;
        // The box was checked for the text field and this item's flag is false, so the expected
        // unchecked box proves that the chooser does update it for types that have the flag.
        QTest::newRow("chooser DateField") << "chooser"
                                           << "DateField1" << false << true << false << true;
        QTest::newRow("chooser ImageItem") << "chooser"
                                           << "ImageItem1" << false << false << true << false;
    }

    void listenerBoxAndSecondTab()
    {
        QFETCH(QString, fill);
        QFETCH(QString, object);
        QFETCH(bool, commandsPage);
        QFETCH(bool, buttonsEnabled);
        QFETCH(bool, checked);
        QFETCH(bool, boxEnabled);
        // The form lines of these two items carry no ItemStateListener, so the flag is set here.
        // setSelectedProperty() writes to the current selection, which is why selectItem() has to
        // come first.
        for (const QString &name : {QStringLiteral("StringItem1"), QStringLiteral("ImageItem1")}) {
            m_form->document().selectItem(name);
            m_form->document().setSelectedProperty(QStringLiteral("ItemStateListener"),
                                                   QStringLiteral("true"));
        }
        m_form->pressOnItem(1); // the text field: its flag is set, the box checked and enabled
        // Without this known start the chooser rows would prove little: "chooser form" expects
        // exactly the checked state left over from here.
        QVERIFY(listenerBox()->isChecked() && listenerBox()->isEnabled());

        select(fill, object);
        QCOMPARE(commandsPageShown(), commandsPage);
        QCOMPARE(commandButtonsEnabled(), buttonsEnabled);
        QCOMPARE(listenerBox()->isChecked(), checked);
        QCOMPARE(listenerBox()->isEnabled(), boxEnabled);
        // The commands list shows the form's commands only while the form is selected.
        const QTreeWidget *commands = m_form->properties().commandsPage()->commandsList();
        // The two are the Save and Back commands of SurveyForm; for an item the list has to be
        // empty, not merely hidden behind another page.
        QCOMPARE(commands->topLevelItemCount(), commandsPage ? 2 : 0);
    }

    void listenerBoxWritesTheFlag()
    {
        // Gauge1 is loaded with the flag false, so the first click must turn it on and the second,
        // further down, off again.
        m_form->choose(QStringLiteral("Gauge1"));
        QVERIFY(!listenerBox()->isChecked());
        // The click goes near the left edge, onto the indicator. A check box reacts only on its
        // indicator and label, so the default click in the centre could miss when the box is
        // stretched wider than its text.
        QTest::mouseClick(listenerBox(), Qt::LeftButton, {}, QPoint(5, listenerBox()->height() / 2));
        // selectedProperty() is asked for "Listener", while the form line and
        // setSelectedProperty() use the name ItemStateListener for the same flag.
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Listener")), QStringLiteral("true"));
        m_form->choose(QStringLiteral("DateField1"));
        // The date field has its own false flag, so an unchecked box shows that the click changed
        // the gauge alone and that the box follows the selection.
        QVERIFY(!listenerBox()->isChecked());
        // Item 4 is Gauge1 again, this time reached by a press, so the flag written after a
        // chooser selection is read back through the other path.
        m_form->pressOnItem(4);
        QVERIFY(listenerBox()->isChecked());
        QTest::mouseClick(listenerBox(), Qt::LeftButton, {}, QPoint(5, listenerBox()->height() / 2));
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Listener")), QStringLiteral("false"));
    }

    void chooserFollowsEveryChange()
    {
        // Six items and the form make seven entries. The form gets no special place: Survey sorts
        // between StringItem1 and TextField1.
        const QStringList sorted = {QStringLiteral("ChoiceGroup1"), QStringLiteral("DateField1"),
                                    QStringLiteral("Gauge1"),       QStringLiteral("ImageItem1"),
                                    QStringLiteral("StringItem1"),  QStringLiteral("Survey"),
                                    QStringLiteral("TextField1")};
        QCOMPARE(m_form->chooserEntries(), sorted);
        // Nothing has been selected yet, so this also pins that loading a form leaves the form
        // itself selected.
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Survey"));

        m_form->pressOnItem(3);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("ChoiceGroup1"));

        // Renaming shows the new name, sorted among the others.
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Name"), QStringLiteral("ChoiceGroup1"),
                                                       QStringLiteral("Answer"));
        // "Answer" sorts before "DateField1", so it comes first. Had the renamed entry stayed
        // unsorted or the old name remained in the list, a check of the current text alone might
        // not notice.
        QCOMPARE(m_form->chooserEntries().first(), QStringLiteral("Answer"));
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Answer"));

        // A name that another item has is refused: opening the form would replace it.
        m_form->choose(QStringLiteral("Gauge1"));
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Name"), QStringLiteral("Gauge1"),
                                                       QStringLiteral("Answer"));
        // Exactly one entry means that the refused rename left no second "Answer", and the next
        // check that the gauge kept its name.
        QCOMPARE(m_form->chooserEntries().count(QStringLiteral("Answer")), 1);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Gauge1"));
        m_form->dialogs.shown.clear();

        // Renaming the form.
        m_form->choose(QStringLiteral("Survey"));
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Name"), QStringLiteral("Survey"),
                                                       QStringLiteral("Poll"));
        // The designer must know the new name too, not just the chooser; the last check makes sure
        // that the old entry is replaced rather than joined by a new one.
        QCOMPARE(m_form->designer().formName(), QStringLiteral("Poll"));
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Poll"));
        QVERIFY(!m_form->chooserEntries().contains(QStringLiteral("Survey")));
    }

    void formWithoutItemsListsOnlyItsName()
    {
        // A second load in the same window: none of the seven entries listed by init() may survive
        // it.
        m_form->load({QStringLiteral("RIZEZirorezObject#Type:Form#Name:Empty#Label:E#FormTickerText:#")});
        QCOMPARE(m_form->chooserEntries(), QStringList{QStringLiteral("Empty")});
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("Empty"));
    }

    // An item may take the name of the form, unlike that of another item. The chooser then has to
    // settle which of the two "Survey" means, and the item wins.
    void itemNamedAsTheFormWinsTheChoice()
    {
        m_form->pressOnItem(0);
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Name"), QStringLiteral("StringItem1"),
                                                       QStringLiteral("Survey"));
        m_form->choose(QStringLiteral("Survey"));
        QVERIFY(!m_form->designer().isFormSelected());
        // The third row tells the two apart: the string item has "Text=World" there, the form
        // "TickerText=News".
        QCOMPARE(m_form->rows().at(2), QStringLiteral("Text=World"));
    }

    void emptyOrUnstorableValuesAreRefused_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // A recorded message has the form "kind|title|text", so the kind of box and its title are
        // checked along with the wording.
        const QString nameNeeded =
            QStringLiteral("information|Name needed!|The name property needs a value!");
        const QString unstorable = QStringLiteral("information|Invalid value|A value may not contain \"#\" "
                                                  "or a line break: the form file could not "
                                                  "hold it.");
        QTest::newRow("empty item name") << "TextField1"
                                         << "Name"
                                         << "" << nameNeeded;
        QTest::newRow("empty form name") << "Survey"
                                         << "Name"
                                         << "" << nameNeeded;
        // "#" ends every field of a form line. Stored as it is, "Label:a#b#" would be read as the
        // label "a" followed by a stray field.
        QTest::newRow("# in a label") << "TextField1"
                                      << "Label"
                                      << "a#b" << unstorable;
        QTest::newRow("line break in a text") << "StringItem1"
                                              << "Text"
                                              << "a\nb" << unstorable;
        QTest::newRow("# in the ticker") << "Survey"
                                         << "TickerText"
                                         << "#" << unstorable;
        QTest::newRow("# in a name") << "Gauge1"
                                     << "Name"
                                     << "G#1" << unstorable;
    }

    void emptyOrUnstorableValuesAreRefused()
    {
        QFETCH(QString, object);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QString, message);
        m_form->choose(object);
        // Taken after choose() and before the edit, so that the later comparisons cover the edit
        // alone: the rows for what is on screen, the lines for the form's own text.
        const QStringList rowsBefore = m_form->rows();
        const QStringList linesBefore = m_form->designer().lines();

        auto *editor = m_form->openEditor<QLineEdit>(caption);
        QVERIFY(editor);
        editor->setText(value); // as a paste does: a line break cannot be typed
        OpenFormWindow::pressReturn(editor);

        // Comparing the whole list also fails if the same refusal is reported twice, for instance
        // once for Return and once for the editor losing the focus.
        QCOMPARE(m_form->dialogs.shown, QStringList{message});
        QCOMPARE(m_form->rows(), rowsBefore);
        const QStringList linesAfter = m_form->designer().lines();
        QCOMPARE(linesAfter, linesBefore);
        // For the name rows this shows that the chooser did not take over an empty or refused
        // name.
        QCOMPARE(m_form->chooser().currentText(), object);
    }

    // A value longer than a form may hold is refused with a message, for an
    // item as for the form; what a row held stays.
    void tooLongValuesAreRefused_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("caption");
        QTest::newRow("item label") << "TextField1"
                                    << "Label";
        QTest::newRow("form ticker") << "Survey"
                                     << "TickerText";
        QTest::newRow("form name") << "Survey"
                                   << "Name";
    }

    void tooLongValuesAreRefused()
    {
        QFETCH(QString, object);
        QFETCH(QString, caption);
        m_form->choose(object);
        const QStringList rowsBefore = m_form->rows();
        const QStringList linesBefore = m_form->designer().lines();
        // The old value is read from the grid rather than written out, as the three rows start
        // from different ones: "Name", "News" and "Survey".
        const QString oldValue = m_form->grid().value(m_form->grid().rowOf(caption));
        // Goes past the editor on purpose: the grid's line editor normally stops at 255
        // characters, so a text of MaxValueLength + 1, the shortest that must be refused, could
        // not get through it.
        m_form->properties().sheet()->applyEditedValue(
            caption, oldValue, QString(FormFile::MaxValueLength + 1, QLatin1Char('v')));
        // The limit is spelled out in digits, so this expectation holds only while
        // FormFile::MaxValueLength is 1,048,576.
        QCOMPARE(m_form->dialogs.shown,
                 QStringList{QStringLiteral("information|Invalid value|The value is longer than 1,048,576 "
                                            "characters, the most a value may hold.")});
        QCOMPARE(m_form->rows(), rowsBefore);
        QCOMPARE(m_form->designer().lines(), linesBefore);
    }

    // The counterpart of the refused empty names: for labels, texts and the ticker an empty value
    // is valid and must be stored without any message.
    void clearingOtherRowsIsAccepted()
    {
        m_form->choose(QStringLiteral("StringItem1"));
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Label"), QStringLiteral("Hello"),
                                                       QString());
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("Text"), QStringLiteral("World"),
                                                       QString());
        // A null QString compares equal to an empty one, so this passes whether the property is
        // stored as empty or not found at all.
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Label")), QString());
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Text")), QString());
        m_form->choose(QStringLiteral("Survey"));
        m_form->properties().sheet()->applyEditedValue(QStringLiteral("TickerText"), QStringLiteral("News"),
                                                       QString());
        QCOMPARE(m_form->designer().tickerText(), QString());
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }

    // Typing in the real line editor of the grid.
    void editorsWriteWhatIsTyped()
    {
        m_form->choose(QStringLiteral("TextField1"));
        auto *line = m_form->openEditor<QLineEdit>(QStringLiteral("MaxSize"));
        // The usual limit of the grid's line editor; longValuesAreShownAndKept() covers values
        // that are already longer.
        QCOMPARE(line->maxLength(), 255);
        // Typing has to replace the "20" in the cell; without the selection the result could be
        // "20abc".
        line->selectAll();
        // Letters are accepted in MaxSize: the grid does not check that the value is a number.
        QTest::keyClicks(line, QStringLiteral("abc"));
        OpenFormWindow::pressReturn(line);
        QCOMPARE(m_form->selectedProperty(QStringLiteral("MaxSize")), QStringLiteral("abc"));
    }

    // A row of fixed values offers every one the generator and MIDP take and
    // takes no typing: a pick replaces the value, and keys search the list.
    void fixedListsReplaceTheValue_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The list search matches the beginning of an entry, so typing "TIME" finds TIME and not
        // DATE_TIME, the value the row starts with.
        QTest::newRow("Mode") << "DateField1"
                              << "Mode"
                              << "TIME"
                              << "TIME";
        QTest::newRow("ChoiceType POPUP") << "ChoiceGroup1"
                                          << "ChoiceType"
                                          << "POPUP"
                                          << "POPUP";
        // One letter is enough: the row starts at True, and False is the only choice that begins
        // with "F".
        QTest::newRow("Interactive") << "Gauge1"
                                     << "Interactive"
                                     << "F"
                                     << "False";
    }

    void fixedListsReplaceTheValue()
    {
        QFETCH(QString, object);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        m_form->choose(object);
        auto *combo = m_form->openEditor<QComboBox>(caption);
        QVERIFY(combo);
        // An editable combo box would take the keys as text, and the search by typing tested below
        // would not happen.
        QVERIFY(!combo->isEditable());
        QVERIFY(combo->findText(stored) >= 0);
        QTest::keyClicks(combo, typed);
        OpenFormWindow::pressReturn(combo);
        QCOMPARE(m_form->selectedProperty(caption), stored);
        QCOMPARE(m_form->grid().value(m_form->grid().rowOf(caption)), stored);

        // Picking from the list replaces the value too.
        combo = m_form->openEditor<QComboBox>(caption);
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the signal is emitted by hand to imitate a pick.
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        // Index 0 is DATE for Mode, EXCLUSIVE for ChoiceType and False for Interactive. For
        // Interactive that equals the value just typed, so only the first two rows show a change
        // here.
        QCOMPARE(m_form->selectedProperty(caption), combo->itemText(0));
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }

    // "Constraints" takes an input mode and modifiers, chosen in a panel with
    // the keyboard alone, and stores them as the form file writes them.
    void constraintsTakeAModeAndModifiers()
    {
        m_form->choose(QStringLiteral("TextField1"));
        auto *editor = m_form->openEditor<FlagsEditor>(QStringLiteral("Constraints"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F4);
        QVERIFY(editor->panel());
        QCOMPARE(editor->choiceBox()->currentText(), QStringLiteral("ANY"));
        // The panel must put the focus here on opening, or the keys that follow would not work
        // without the mouse.
        QCOMPARE(QApplication::focusWidget(), editor->choiceBox());
        // NUMERIC is the only mode that begins with "N", so one key moves the choice there from
        // ANY.
        QTest::keyClicks(editor->choiceBox(), QStringLiteral("N"));
        QCOMPARE(editor->choiceBox()->currentText(), QStringLiteral("NUMERIC"));
        QTest::keyClick(editor->choiceBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor->flagBox(QStringLiteral("PASSWORD")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Two tabs, because UNEDITABLE lies between PASSWORD and SENSITIVE and is to stay
        // unchecked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), editor->flagBox(QStringLiteral("SENSITIVE")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Lets pending events run before the check that the panel is gone, so that a close
        // finished through the event loop counts as well.
        QCoreApplication::processEvents();
        QVERIFY(!editor->panel());
        // The mode comes first, then the checked modifiers, joined by " | ". This exact text is
        // what the form holds, so spacing and order matter.
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Constraints")),
                 QStringLiteral("NUMERIC | PASSWORD | SENSITIVE"));
        QCOMPARE(m_form->grid().value(m_form->grid().rowOf(QStringLiteral("Constraints"))),
                 QStringLiteral("NUMERIC | PASSWORD | SENSITIVE"));

        // The panel shows the stored value; Escape leaves it as it was.
        OpenFormWindow::pressReturn(editor);
        editor = m_form->openEditor<FlagsEditor>(QStringLiteral("Constraints"));
        editor->showPopup();
        QCOMPARE(editor->choiceBox()->currentText(), QStringLiteral("NUMERIC"));
        QVERIFY(editor->flagBox(QStringLiteral("PASSWORD"))->isChecked());
        QVERIFY(!editor->flagBox(QStringLiteral("UNEDITABLE"))->isChecked());
        QVERIFY(editor->flagBox(QStringLiteral("SENSITIVE"))->isChecked());
        // Unchecks PASSWORD in the open panel, so that Escape has a real change to discard;
        // without it the comparison below would prove nothing.
        QTest::keyClick(editor->flagBox(QStringLiteral("PASSWORD")), Qt::Key_Space);
        QTest::keyClick(editor->flagBox(QStringLiteral("PASSWORD")), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Constraints")),
                 QStringLiteral("NUMERIC | PASSWORD | SENSITIVE"));

        // A click on a box and closing the panel stores the change, the way
        // the generator and the phone view read it.
        editor->showPopup();
        // Both boxes were checked from the stored value, so the click and the Space key each turn
        // one off, leaving no modifier.
        QTest::mouseClick(editor->flagBox(QStringLiteral("PASSWORD")), Qt::LeftButton);
        QTest::keyClick(editor->flagBox(QStringLiteral("SENSITIVE")), Qt::Key_Space);
        // hidePopup() must keep the changes, where Escape dropped them. The value is compared
        // right away without processing events, so it has to be stored by the time the call
        // returns.
        editor->hidePopup();
        // With no modifier left the mode stands alone, without a trailing separator.
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Constraints")), QStringLiteral("NUMERIC"));
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }

    // A name the form reader would not keep (no identifier, or another item's)
    // is refused as it is entered, with a message; the row and the item keep
    // the old one. A name it keeps stays when the form is read again.
    void namesThatWouldNotStayAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString notIdentifier =
            QStringLiteral("information|Invalid name|\"%1\" is no name the generated code can use: a name "
                           "begins with a letter from A to Z (without accents) or \"_\" and holds only such "
                           "letters, digits and \"_\", such as birdCount.");
        const QString taken =
            QStringLiteral("information|Invalid name|Another item is named \"%1\" already: each item needs a "
                           "name of its own.");
        // The first four break the identifier rule by a space, a leading digit, an accented letter
        // and a hyphen. The last two are valid identifiers that belong to other items, as the test
        // renames TextField1.
        for (const char *name : {"bird count", "9lives", "Z\u00FCrich", "a-b", "Gauge1", "StringItem1"}) {
            const QString text = QString::fromUtf8(name);
            // A shortcut that fits just this list: only the two names of existing items end in
            // "1". An invalid name ending in "1", added later, would be given the wrong expected
            // message.
            const bool isIdentifier = text.endsWith(QLatin1Char('1'));
            QTest::newRow(name) << text << (isIdentifier ? taken : notIdentifier).arg(text);
        }
    }

    void namesThatWouldNotStayAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        m_form->choose(QStringLiteral("TextField1"));
        const QStringList linesBefore = m_form->designer().lines();
        auto *editor = m_form->openEditor<QLineEdit>(QStringLiteral("Name"));
        editor->setText(name); // as a paste does: the test types ASCII only
        OpenFormWindow::pressReturn(editor);
        QCOMPARE(m_form->dialogs.shown, QStringList{message});
        // Name is the first row of every object, so row 0 must show the old name again after the
        // refusal.
        QCOMPARE(m_form->grid().value(0), QStringLiteral("TextField1"));
        QCOMPARE(m_form->designer().lines(), linesBefore);
        QCOMPARE(m_form->chooser().currentText(), QStringLiteral("TextField1"));
    }

    void namesTheReaderKeepsStay()
    {
        m_form->choose(QStringLiteral("TextField1"));
        auto *editor = m_form->openEditor<QLineEdit>(QStringLiteral("Name"));
        editor->selectAll();
        // Uses each kind of character that the rule allows: a leading underscore, small and
        // capital letters and a digit.
        QTest::keyClicks(editor, QStringLiteral("_bird_Count2"));
        OpenFormWindow::pressReturn(editor);
        QVERIFY(m_form->dialogs.shown.isEmpty());
        // Reads the designer's own lines back in, which shows that the form reader keeps the name
        // and does not replace it.
        m_form->load(m_form->designer().lines());
        // The text field is the second item of SurveyForm, and reading the form again must not
        // change that order.
        QCOMPARE(m_form->designer().items().at(1).name, QStringLiteral("_bird_Count2"));
    }

    // A value that came from a file longer than the grid's limit is shown whole,
    // and neither a fill nor an editor opened and closed shortens it.
    void longValuesAreShownAndKept()
    {
        // 300 characters are more than the 255 to which the grid's line editor is normally
        // limited.
        const QString longText(300, QLatin1Char('x'));
        // Replaces the survey with two items and no form line. "odd" is not among the choices for
        // Constraints, which the second half of the test relies on.
        m_form->load(
            {QStringLiteral("RIZEZirorezObject#Type:StringItem#Name:StringItem1#Label:L#Text:") + longText +
                 QLatin1Char('#'),
             QStringLiteral("RIZEZirorezObject#Type:TextField#Name:TextField1#Label:L#Text:#Constraints:odd#"
                            "MaxSize:#ItemStateListener:false#")});
        m_form->choose(QStringLiteral("StringItem1"));
        QCOMPARE(m_form->grid().value(m_form->grid().rowOf(QStringLiteral("Text"))), longText);
        auto *line = m_form->openEditor<QLineEdit>(QStringLiteral("Text"));
        // QLineEdit cuts text that exceeds its maxLength, so the limit must be raised for such a
        // value before it is set; otherwise 255 characters would appear here and Return could
        // store the shortened text.
        QCOMPARE(line->text(), longText);
        OpenFormWindow::pressReturn(line);
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Text")), longText);

        // A list-only value that is none of the choices stays until one is picked.
        m_form->choose(QStringLiteral("TextField1"));
        OpenFormWindow::pressReturn(m_form->openEditor<QComboBox>(QStringLiteral("Constraints")));
        // Leaving the item and coming back fills its rows again, so the check below covers the
        // refill as well as the closed editor.
        m_form->choose(QStringLiteral("StringItem1"));
        m_form->choose(QStringLiteral("TextField1"));
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Constraints")), QStringLiteral("odd"));
        QVERIFY(m_form->dialogs.shown.isEmpty());
    }

    // At the start layout the left dock column is narrow; both tabs and both
    // columns must still be readable without scrolling sideways.
    void readableAtTheStartWidth()
    {
        m_form->load(SurveyForm);
        m_form->pressOnItem(0); // an item fills every row
        // Layout and resizing are finished in the event loop; sizes measured before that could be
        // out of date.
        QCoreApplication::processEvents();
        QTabWidget *tabs = m_form->properties().tabs();
        QTabBar *bar = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // Checks that the tab lies fully inside the bar, while the next check compares the
            // text with the tab's width, since a tab that fits can still cut its title short.
            QVERIFY2(bar->rect().contains(tab), qPrintable(tabs->tabText(i)));
            QVERIFY2(QFontMetrics(bar->font()).horizontalAdvance(tabs->tabText(i)) <= tab.width(),
                     qPrintable(tabs->tabText(i)));
        }
        // QTabBar keeps its scroll arrows as QToolButton children and shows them when the tabs do
        // not fit, so a visible one means that the column is too narrow.
        const auto scrollButtons = bar->findChildren<QToolButton *>();
        for (const QToolButton *button : scrollButtons)
            QVERIFY(!button->isVisible());
        PropertyGrid &grid = m_form->grid();
        // Measured with the header's font, not the grid's, as that is the one the captions are
        // drawn in.
        const QFontMetrics captions(grid.header()->font());
        for (int column = 0; column < 2; ++column) {
            const QString caption = grid.headerItem()->text(column);
            QVERIFY2(grid.header()->sectionSize(column) >= captions.horizontalAdvance(caption),
                     qPrintable(caption));
        }
        QVERIFY(!grid.horizontalScrollBar()->isVisible());
    }

    void windowCallsOfTheOtherWindows()
    {
        PropertiesWindow &properties = m_form->properties();
        // Starts on the second tab, so that the later check for index 0 shows that
        // prepareForFormOpen() really switched back.
        properties.tabs()->setCurrentIndex(1);
        m_form->choose(QStringLiteral("Survey"));
        QCOMPARE(properties.commandsPage()->commandsList()->topLevelItemCount(), 2);
        properties.prepareForFormOpen();
        // The form is still selected and still has its commands; only the list on the page is
        // emptied, ready for the next form.
        QCOMPARE(properties.commandsPage()->commandsList()->topLevelItemCount(), 0);
        QCOMPARE(properties.tabs()->currentIndex(), 0);

        m_form->pressOnItem(1);
        QVERIFY(listenerBox()->isChecked());
        properties.uncheckListenerBox();
        QVERIFY(!listenerBox()->isChecked());
        // uncheckListenerBox() changes only what is shown. If unchecking in code were handled like
        // a click, the stored flag of the text field would turn false here.
        QCOMPARE(m_form->selectedProperty(QStringLiteral("Listener")), QStringLiteral("true"));

        properties.clearSheet();
        QCOMPARE(m_form->grid().rowCount(), 0);
        QCOMPARE(m_form->chooser().count(), 0);
        // The next fill lists everything again.
        m_form->pressOnItem(0);
        // Seven again, the six items and the form: a single press has to rebuild the whole chooser
        // after clearSheet(), not just add the item pressed.
        QCOMPARE(m_form->chooser().count(), 7);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPropertySheet)
#include "tst_propertysheet.moc"
