#include "designer/model/FormModel.h"

#include <QtTest>

#include <stdexcept>

namespace {

const QString Select = QStringLiteral("Select");

// Inserts an item of `type` the way a click with that palette tool does.
void insert(FormModel &model, const QString &type)
{
    model.SetAction(type);
    model.ApplyAction(0, 0);
}

// Gives every item a band of 20 pixels with a gap of 10, as painting would.
void layOut(FormModel &model)
{
    for (int i = 0; i < model.CountItems(); ++i)
        model.SetItemExtent(i, 10 + 30 * i, 30 + 30 * i);
}

QString selectedProperty(const FormModel &model, const QString &name)
{
    QString out = QStringLiteral("<unchanged>");
    model.GetSelectedProperty(name, out);
    return out;
}

} // namespace

class TestFormModel : public QObject {
    Q_OBJECT

private slots:
    void newModelIsAnEmptySelectedForm1()
    {
        FormModel model;
        QCOMPARE(model.FormName(), QStringLiteral("Form1"));
        QCOMPARE(model.FormLabel(), QStringLiteral("Form1"));
        QVERIFY(model.TickerText().isEmpty());
        QVERIFY(model.FormSelected());
        QCOMPARE(model.CountItems(), 0);
        QCOMPARE(model.DesignerHeight(), 273);
        QCOMPARE(model.IndexOfCommand(QString()), 1);
    }

    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("insertedTypes");
        QTest::addColumn<QStringList>("renameTo"); // applied to the items in order
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        const QString S = QStringLiteral("StringItem");
        QTest::newRow("empty form") << QStringList() << QStringList() << S << QStringLiteral("StringItem1");
        QTest::newRow("gap is filled")
            << QStringList{S, S} << QStringList{QStringLiteral("StringItem1"), QStringLiteral("StringItem3")}
            << S << QStringLiteral("StringItem2");
        QTest::newRow("names are case-sensitive")
            << QStringList{S} << QStringList{QStringLiteral("stringitem1")} << S
            << QStringLiteral("StringItem1");
        QTest::newRow("leading zero is another name")
            << QStringList{S} << QStringList{QStringLiteral("StringItem01")} << S
            << QStringLiteral("StringItem1");
        QTest::newRow("a later number does not count")
            << QStringList{S} << QStringList{QStringLiteral("StringItem2")} << S
            << QStringLiteral("StringItem1");
        QTest::newRow("a rename frees its old name")
            << QStringList{S, S, S}
            << QStringList{QStringLiteral("StringItem1"), QStringLiteral("X"), QStringLiteral("StringItem3")}
            << S << QStringLiteral("StringItem2");
        QTest::newRow("other bases do not count")
            << QStringList{QStringLiteral("Gauge")} << QStringList() << S << QStringLiteral("StringItem1");
    }

    void uniqueName()
    {
        QFETCH(QStringList, insertedTypes);
        QFETCH(QStringList, renameTo);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        FormModel model;
        for (const QString &type : insertedTypes)
            insert(model, type);
        // Ask once before renaming so a remembered answer would go stale.
        model.UniqueName(base);
        for (int i = 0; i < renameTo.size(); ++i) {
            model.SelectByName(model.CopyItem(i).Name);
            model.SetSelectedProperty(QStringLiteral("Name"), renameTo.at(i));
        }
        QCOMPARE(model.UniqueName(base), expected);
        QCOMPARE(model.UniqueName(QStringLiteral("Form")), QStringLiteral("Form1")); // FormName never counts
    }

    void uniqueNameAfterDeletingReusesTheNumber()
    {
        FormModel model;
        for (int i = 0; i < 3; ++i)
            insert(model, QStringLiteral("Gauge"));
        model.SelectByName(QStringLiteral("Gauge1"));
        model.DeleteSelected();
        insert(model, QStringLiteral("Gauge"));
        QCOMPARE(model.GetItemNames(),
                 (QStringList{QStringLiteral("Gauge2"), QStringLiteral("Gauge3"), QStringLiteral("Gauge1")}));
    }

    void newItemDefaults_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("fields"); // "Property=value" for every non-empty text field
        QTest::addColumn<QString>("wert");
        QTest::newRow("StringItem") << QStringLiteral("StringItem")
                                    << QStringList{QStringLiteral("Text=Text")} << QString();
        QTest::newRow("TextField") << QStringLiteral("TextField")
                                   << QStringList{QStringLiteral("Constraints=ANY")}
                                   << QStringLiteral("Text");
        QTest::newRow("DateField") << QStringLiteral("DateField")
                                   << QStringList{QStringLiteral("Mode=DATE_TIME")} << QStringLiteral("Date");
        QTest::newRow("ImageItem") << QStringLiteral("ImageItem")
                                   << QStringList{QStringLiteral("Layout=LAYOUT_DEFAULT")}
                                   << QStringLiteral("c:\\stars.png");
        QTest::newRow("Gauge") << QStringLiteral("Gauge")
                               << QStringList{QStringLiteral("InitValue=25"),
                                              QStringLiteral("Interactive=True"),
                                              QStringLiteral("MaxValue=100")}
                               << QString();
        QTest::newRow("ChoiceGroup") << QStringLiteral("ChoiceGroup")
                                     << QStringList{QStringLiteral("ItemList=Choice1,Choice2,Choice3"),
                                                    QStringLiteral("ChoiceType=EXCLUSIVE")}
                                     << QString();
    }

    void newItemDefaults()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, fields);
        QFETCH(QString, wert);
        FormModel model;
        insert(model, type);
        const QString name = type + QLatin1Char('1');
        QCOMPARE(selectedProperty(model, QStringLiteral("Name")), name);
        QCOMPARE(selectedProperty(model, QStringLiteral("Label")), name);
        QCOMPARE(selectedProperty(model, QStringLiteral("Listener")), QStringLiteral("false"));
        const QStringList textProperties{
            QStringLiteral("Text"),       QStringLiteral("Constraints"), QStringLiteral("MaxSize"),
            QStringLiteral("Mode"),       QStringLiteral("TimeZone"),    QStringLiteral("Layout"),
            QStringLiteral("AlternText"), QStringLiteral("Image"),       QStringLiteral("InitValue"),
            QStringLiteral("MaxValue"),   QStringLiteral("Interactive"), QStringLiteral("ImageList"),
            QStringLiteral("ItemList"),   QStringLiteral("ChoiceType")};
        for (const QString &property : textProperties) {
            QString expected;
            for (const QString &field : fields) {
                if (field.section(QLatin1Char('='), 0, 0) == property)
                    expected = field.section(QLatin1Char('='), 1);
            }
            QCOMPARE(selectedProperty(model, property), expected);
        }
        const TMIDPComponent copy = model.CopyItem(0);
        QCOMPARE(copy.Typ, type);
        QCOMPARE(copy.wert, wert);
    }

    void insertingUnselectsOthersAndAppends()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("TextField"));
        model.SelectByName(QStringLiteral("StringItem1"));
        model.SetFormSelected(false);
        insert(model, QStringLiteral("Gauge"));
        QCOMPARE(model.GetItemNames(), (QStringList{QStringLiteral("StringItem1"),
                                                    QStringLiteral("TextField1"), QStringLiteral("Gauge1")}));
        QCOMPARE(model.SelectedItem()->Name, QStringLiteral("Gauge1"));
        QVERIFY(!model.Items().at(0).selected);
        QVERIFY(!model.Items().at(1).selected);
        QVERIFY(!model.FormSelected()); // ApplyAction never sets it back
    }

    void selectByPosition_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("selected"); // empty: nothing
        // The second item's band is 40..60 (see layOut).
        QTest::newRow("on the top edge") << 40 << QString();
        QTest::newRow("just inside the top") << 41 << QStringLiteral("TextField1");
        QTest::newRow("just inside the bottom") << 59 << QStringLiteral("TextField1");
        QTest::newRow("on the bottom edge") << 60 << QString();
        QTest::newRow("in the gap") << 35 << QString();
        QTest::newRow("first item") << 20 << QStringLiteral("StringItem1");
    }

    void selectByPosition()
    {
        QFETCH(int, y);
        QFETCH(QString, selected);
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("TextField"));
        layOut(model);
        QStringList events;
        model.setSelectionChangedHandler(
            [&](const QString &name, const QString &typ) { events << name + QLatin1Char('/') + typ; });
        model.SetFormSelected(true);
        model.SetAction(Select);
        model.ApplyAction(123, y);
        QString name;
        model.GetSelectedName(name);
        QCOMPARE(name, selected);
        QCOMPARE(model.FormSelected(), selected.isEmpty());
        if (selected.isEmpty())
            QVERIFY(events.isEmpty());
        else
            QCOMPARE(events, QStringList{selected + QLatin1Char('/') + model.SelectedItem()->Typ});
    }

    void unknownActionOnlyUnselects()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        model.SetAction(QStringLiteral("Edit"));
        model.ApplyAction(0, 0);
        QCOMPARE(model.CountItems(), 1);
        QVERIFY(!model.SelectedItem());
    }

    void selectByNameNotifiesOncePerItem()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("Gauge"));
        model.SetFormSelected(false);
        QStringList events;
        model.setSelectionChangedHandler([&](const QString &name, const QString &) { events << name; });

        model.SelectByName(QStringLiteral("nobody"));
        QVERIFY(model.FormSelected());
        QVERIFY(!model.SelectedItem());
        QCOMPARE(events, (QStringList{QStringLiteral("StringItem1"), QStringLiteral("Gauge1")}));

        events.clear();
        model.SelectByName(QStringLiteral("Gauge1"));
        QVERIFY(!model.FormSelected());
        QCOMPARE(model.SelectedItem()->Name, QStringLiteral("Gauge1"));
        QCOMPARE(events.size(), 2);
    }

    void equalNamesAreSelectedTogether()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        insert(model, QStringLiteral("TextField"));
        for (int i = 0; i < 2; ++i) {
            model.SelectByName(model.CopyItem(i).Name);
            model.SetSelectedProperty(QStringLiteral("Name"), QStringLiteral("A"));
            model.SetSelectedProperty(QStringLiteral("Label"), QStringLiteral("label %1").arg(i));
        }
        model.SelectByName(QStringLiteral("A"));
        QCOMPARE(selectedProperty(model, QStringLiteral("Label")), QStringLiteral("label 1"));
        QCOMPARE(selectedProperty(model, QStringLiteral("Type")), QStringLiteral("<unchanged>"));
        model.SetSelectedProperty(QStringLiteral("Label"), QStringLiteral("both"));
        QCOMPARE(model.CopyItem(0).LabelM, QStringLiteral("both"));
        QCOMPARE(model.CopyItem(1).LabelM, QStringLiteral("both"));
    }

    void propertiesReachTheirFields()
    {
        struct Case {
            const char *property;
            QString TMIDPComponent::*field;
        };
        const Case cases[] = {
            {"Label", &TMIDPComponent::LabelM},
            {"Text", &TMIDPComponent::Text},
            {"Constraints", &TMIDPComponent::Constraints},
            {"MaxSize", &TMIDPComponent::MaxSize},
            {"Mode", &TMIDPComponent::Mode},
            {"TimeZone", &TMIDPComponent::TimeZone},
            {"Layout", &TMIDPComponent::Layout},
            {"AlternText", &TMIDPComponent::AlternText},
            {"Image", &TMIDPComponent::Image},
            {"InitValue", &TMIDPComponent::initValue},
            {"MaxValue", &TMIDPComponent::maxValue},
            {"Interactive", &TMIDPComponent::Interactive},
            {"ImageList", &TMIDPComponent::imageList},
            {"ItemList", &TMIDPComponent::ItemList},
            {"ChoiceType", &TMIDPComponent::ChoiceType},
            {"Name", &TMIDPComponent::Name},
        };
        for (const Case &c : cases) {
            FormModel model;
            insert(model, QStringLiteral("StringItem")); // no type check: any name works on any item
            const QString property = QString::fromLatin1(c.property);
            model.SetSelectedProperty(property, QStringLiteral("value"));
            QVERIFY2(model.CopyItem(0).*c.field == QStringLiteral("value"), c.property);
            QVERIFY2(selectedProperty(model, property) == QStringLiteral("value"), c.property);
        }
    }

    void listenerFlagHasTwoNames_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("set");
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("True") << QStringLiteral("True") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("1") << QStringLiteral("1") << false;
    }

    void listenerFlagHasTwoNames()
    {
        QFETCH(QString, value);
        QFETCH(bool, set);
        FormModel model;
        insert(model, QStringLiteral("TextField"));
        model.SetSelectedProperty(QStringLiteral("ItemStateListener"), QStringLiteral("true"));
        model.SetSelectedProperty(QStringLiteral("ItemStateListener"), value);
        QCOMPARE(model.CopyItem(0).ItemStateChangedListener, set);
        QCOMPARE(selectedProperty(model, QStringLiteral("Listener")),
                 set ? QStringLiteral("true") : QStringLiteral("false"));
        QCOMPARE(selectedProperty(model, QStringLiteral("ItemStateListener")), QStringLiteral("<unchanged>"));
        model.SetSelectedProperty(QStringLiteral("Listener"), QStringLiteral("true")); // not a setter name
        QCOMPARE(model.CopyItem(0).ItemStateChangedListener, set);
    }

    void queriesWithoutSelectionLeaveOutputUnchanged()
    {
        FormModel model;
        insert(model, QStringLiteral("Gauge"));
        model.UnselectAll();
        QString out = QStringLiteral("kept");
        model.GetSelectedName(out);
        model.GetSelectedType(out);
        model.GetSelectedProperty(QStringLiteral("Label"), out);
        QCOMPARE(out, QStringLiteral("kept"));
        model.SetSelectedProperty(QStringLiteral("Label"), QStringLiteral("changed"));
        QCOMPARE(model.CopyItem(0).LabelM, QStringLiteral("Gauge1"));
    }

    void commandSlotsFillUpTo32()
    {
        FormModel model;
        for (int i = 1; i <= 33; ++i)
            model.AddCommand(QStringLiteral("C%1").arg(i), QString::number(i), QStringLiteral("OK"));
        QStringList captions;
        model.ListCommands(captions);
        QCOMPARE(captions.size(), 32);
        QCOMPARE(captions.last(), QStringLiteral("C32"));
        QCOMPARE(model.IndexOfCommand(QStringLiteral("C33")), 33);
        QCOMPARE(model.IndexOfCommand(QString()), 33);
        QCOMPARE(model.IndexOfCommand(QStringLiteral("C7")), 7);
    }

    void deletingACommandMovesTheLaterOnesUp()
    {
        FormModel model;
        for (const char *caption : {"A", "B", "C"})
            model.AddCommand(QString::fromLatin1(caption), QStringLiteral("1"), QStringLiteral("OK"));
        model.AddCommand(QStringLiteral("B"), QStringLiteral("2"),
                         QStringLiteral("Back")); // duplicates allowed
        model.DeleteCommand(QStringLiteral("B"));
        QStringList captions;
        model.ListCommands(captions);
        QCOMPARE(captions, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
        QCOMPARE(model.FindCommand(QStringLiteral("B")).priority, QStringLiteral("2"));
        QVERIFY(model.Command(4).isFree());
        QVERIFY(model.Command(32).isFree());
        model.DeleteCommand(QStringLiteral("nobody"));
        QCOMPARE(model.IndexOfCommand(QString()), 4);
    }

    void deletingTheLastSlotOfAFullTable()
    {
        FormModel model;
        for (int i = 1; i <= 32; ++i)
            model.AddCommand(QStringLiteral("C%1").arg(i), QString(), QString());
        model.DeleteCommand(QStringLiteral("C1"));
        QCOMPARE(model.Command(1).caption, QStringLiteral("C2"));
        QCOMPARE(model.Command(31).caption, QStringLiteral("C32"));
        QVERIFY(model.Command(32).isFree());
    }

    void replaceCommandTakesAUsedSlot()
    {
        FormModel model;
        model.AddCommand(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("OK"));
        model.AddCommand(QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("Back"));
        model.ReplaceCommand(1, QStringLiteral("C"), QStringLiteral("3"), QStringLiteral("Exit"));
        QCOMPARE(model.Command(1).caption, QStringLiteral("C"));
        QCOMPARE(model.Command(1).priority, QStringLiteral("3"));
        QCOMPARE(model.Command(1).ctype, QStringLiteral("Exit"));
        QCOMPARE(model.Command(2).caption, QStringLiteral("B"));
        // A free slot, a slot out of range and an item selected change nothing.
        model.ReplaceCommand(3, QStringLiteral("D"), QString(), QString());
        model.ReplaceCommand(0, QStringLiteral("D"), QString(), QString());
        model.ReplaceCommand(33, QStringLiteral("D"), QString(), QString());
        insert(model, QStringLiteral("Gauge"));
        model.ReplaceCommand(2, QStringLiteral("D"), QString(), QString());
        QVERIFY(model.Command(3).isFree());
        QCOMPARE(model.IndexOfCommand(QStringLiteral("D")), 33);
    }

    void commandEditsNeedTheFormSelected()
    {
        FormModel model;
        model.AddCommand(QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("Exit"));
        insert(model, QStringLiteral("StringItem")); // now an item is selected
        model.AddCommand(QStringLiteral("Back"), QStringLiteral("1"), QStringLiteral("Back"));
        model.DeleteCommand(QStringLiteral("Exit"));
        QStringList captions{QStringLiteral("before")};
        model.ListCommands(captions);
        QCOMPARE(captions, QStringList{QStringLiteral("before")});
        // Looking commands up works either way.
        QCOMPARE(model.IndexOfCommand(QStringLiteral("Exit")), 1);
        QCOMPARE(model.FindCommand(QStringLiteral("Exit")).ctype, QStringLiteral("Exit"));
        QCOMPARE(model.IndexOfCommand(QStringLiteral("Back")), 33);
    }

    void findingAMissingCommand()
    {
        FormModel model;
        const TCommand missing = model.FindCommand(QStringLiteral("Exit"));
        QCOMPARE(missing.caption, QStringLiteral("<NOnEMaGicNo142431423>"));
        QVERIFY(missing.priority.isEmpty());
        QVERIFY(missing.ctype.isEmpty());
    }

    void deleteSelectedRemovesEverySelectedItem()
    {
        FormModel model;
        for (const char *type : {"StringItem", "Gauge", "StringItem"})
            insert(model, QString::fromLatin1(type));
        model.UnselectAll();
        model.DeleteSelected();
        QCOMPARE(model.CountItems(), 3);

        model.SelectByName(QStringLiteral("Gauge1"));
        model.SetSelectedProperty(QStringLiteral("Name"), QStringLiteral("StringItem1"));
        model.SelectByName(QStringLiteral("StringItem1"));
        model.DeleteSelected();
        QCOMPARE(model.GetItemNames(), QStringList{QStringLiteral("StringItem2")});
    }

    void clearFormKeepsTheDesignerSettings()
    {
        FormModel model;
        insert(model, QStringLiteral("StringItem"));
        model.AddCommand(QStringLiteral("Exit"), QStringLiteral("1"), QStringLiteral("Exit"));
        model.SetTickerText(QStringLiteral("news"));
        model.SetFormSelected(false);
        model.SetAction(QStringLiteral("Gauge"));
        model.SetProjectPath(QStringLiteral("/p/"));
        model.SetEnabled(true);
        model.SetDesignerHeight(900);
        model.ClearForm();
        QCOMPARE(model.CountItems(), 0);
        QVERIFY(model.FormName().isEmpty() && model.FormLabel().isEmpty() && model.TickerText().isEmpty());
        QCOMPARE(model.IndexOfCommand(QString()), 1);
        QCOMPARE(model.DesignerHeight(), 273);
        QVERIFY(!model.FormSelected());
        QCOMPARE(model.Action(), QStringLiteral("Gauge"));
        QCOMPARE(model.ProjectPath(), QStringLiteral("/p/"));
        QVERIFY(model.Enabled());
    }

    void copyItemIsADetachedCopy()
    {
        FormModel model;
        insert(model, QStringLiteral("TextField"));
        layOut(model);
        TMIDPComponent copy = model.CopyItem(0);
        QCOMPARE(copy.yoben, 0);
        QCOMPARE(copy.yunten, 0);
        QVERIFY(!copy.selected);
        QVERIFY(model.Items().at(0).selected);
        copy.LabelM = QStringLiteral("changed");
        QCOMPARE(model.CopyItem(0).LabelM, QStringLiteral("TextField1"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.CopyItem(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.CopyItem(-1));
    }

    void changesRequestARepaint()
    {
        FormModel model;
        int repaints = 0;
        model.setRepaintHook([&] { ++repaints; });
        const std::vector<std::function<void()>> operations = {
            [&] { insert(model, QStringLiteral("StringItem")); },
            [&] { model.SetSelectedProperty(QStringLiteral("Label"), QStringLiteral("x")); },
            [&] { model.SelectByName(QStringLiteral("StringItem1")); },
            [&] { model.AddCommand(QStringLiteral("A"), QString(), QString()); },
            [&] { model.DeleteCommand(QStringLiteral("A")); },
            [&] { model.DeleteSelected(); },
            [&] { model.ReadFormLine(QStringLiteral("garbage")); },
            [&] { model.SetTickerText(QStringLiteral("t")); },
            [&] { model.ClearForm(); },
        };
        for (const auto &operation : operations) {
            const int before = repaints;
            operation();
            QVERIFY(repaints > before);
        }
    }

    void moveItemKeepsTheRecord_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::newRow("down") << 1 << 2 << QStringLiteral("ACBD");
        QTest::newRow("up") << 3 << 1 << QStringLiteral("ADBC");
        QTest::newRow("to the front") << 2 << 0 << QStringLiteral("CABD");
        QTest::newRow("in place") << 2 << 2 << QStringLiteral("ABCD");
    }

    void moveItemKeepsTheRecord()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        FormModel model;
        for (int i = 0; i < 4; ++i) {
            insert(model, QStringLiteral("StringItem"));
            model.SetSelectedProperty(QStringLiteral("Name"), QString(QChar(u'A' + i)));
        }
        model.SelectByName(QString(QChar(u'A' + from)));
        model.MoveItem(from, to);
        QCOMPARE(model.GetItemNames().join(QString()), order);
        QCOMPARE(model.SelectedItem()->Name, QString(QChar(u'A' + from)));
        QCOMPARE(model.UniqueName(QStringLiteral("A")), QStringLiteral("A1"));
    }
};

QTEST_GUILESS_MAIN(TestFormModel)
#include "tst_formmodel.moc"
