/*
 * Runs the render command inside the test process and checks the picture files it writes. A
 * temporary folder holds two projects whose pic.png differs in colour, so a pixel read back from
 * the output tells which project's picture was drawn. The set-up slot has to run first, because
 * the later slots render the form it saves or write into the folders it makes. A successful run is
 * judged by its status, image size and pixels, a refused one by its status and the absence of an
 * output file.
 */
#include "support/FormItems.h"

#include "cli/modules/RenderCommand.h"
#include "designer/model/FormFile.h"
#include "designer/phone/PhoneGeometry.h"
#include "designer/preview/PreviewRenderer.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 255, 0);

// Converts the arguments to the UTF-8 strings that execute takes and returns its status. The list
// holds neither the program's name nor the word render, so an empty list stands for a call without
// arguments.
int render(const QStringList &arguments)
{
    std::vector<std::string> words;
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    return RenderCommand().execute(words);
}

} // namespace

// lumora-cli render: a project with a form and a picture in its res folder.
class TestRenderCommand : public QObject {
    Q_OBJECT

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString formPath() const { return path(QStringLiteral("project/forms/main.form")); }

    // Deleted with its contents when the test object goes; the forms, pictures and previews lie
    // beneath it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir root(m_dir.path());
        // The second project's folder is RES in capitals, so the row that expects its green
        // picture also needs the lookup to accept that spelling.
        QVERIFY(root.mkpath(QStringLiteral("project/forms")) && root.mkpath(QStringLiteral("project/res")) &&
                root.mkpath(QStringLiteral("other/RES")));
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/res/pic.png")), QSize(4, 4), Red));
        QVERIFY(FormItems::writePicture(path(QStringLiteral("other/RES/pic.png")), QSize(4, 4), Green));
        FormModel form;
        // The form stores the bare name pic.png, so the folder has to come from the project in
        // use.
        FormItems::add(form, ItemType::ImageItem, {{QStringLiteral("Image"), QStringLiteral("pic.png")}});
        QString error;
        QVERIFY2(FormFile::save(form, formPath(), error), qPrintable(error));
    }

    void rendersWithTheProjectsPictures_data()
    {
        QTest::addColumn<QStringList>("projectOption");
        QTest::addColumn<QRgb>("colour");
        // Without the option, the red picture has to be found from the form's own place: res lies
        // beside forms, one level above main.form.
        QTest::newRow("project above the forms folder") << QStringList() << Red;
        // The form still lies in the first project, so green shows that the option wins over the
        // form's location.
        QTest::newRow("project given")
            << QStringList{QStringLiteral("--project"), path(QStringLiteral("other"))} << Green;
    }

    void rendersWithTheProjectsPictures()
    {
        QFETCH(QStringList, projectOption);
        QFETCH(QRgb, colour);
        const QString output = path(QStringLiteral("preview.png"));
        QCOMPARE(render(QStringList{formPath(), QStringLiteral("-o"), output} + projectOption),
                 int(CliCommand::Success));
        const QImage preview(output);
        QCOMPARE(preview.size(), QSize(FormModel::InitialWidth, FormModel::InitialHeight));
        // The picture stands below the item's one-line label.
        bool found = false;
        // Column 10 crosses the picture, and the search ends at the first match, so the label's
        // exact height does not matter as long as the picture reaches into rows 10 to 59.
        for (int y = 10; y < 60 && !found; ++y)
            found = preview.pixel(10, y) == colour;
        QVERIFY(found);
        QCOMPARE(preview.pixel(5, 5), PreviewRenderer::ScreenColour);
    }

    // The whole form is written however tall, up to the documented limit;
    // beyond it the form is refused, never cut.
    void tallForms_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<bool>("rendered");
        // 7 pictures of 15,000 rows make 105,000, just past the figure in the row's name.
        QTest::newRow("taller than 100,000 pixels") << 7 << true;
        // 14 pictures make 210,000 rows, which must be refused.
        QTest::newRow("taller than the limit") << 14 << false;
    }

    void tallForms()
    {
        QFETCH(int, pictures);
        QFETCH(bool, rendered);
        constexpr int PictureHeight = 15000;
        QVERIFY(FormItems::writePicture(path(QStringLiteral("project/res/tall.png")), QSize(2, PictureHeight),
                                        Red));
        FormModel form;
        for (int i = 0; i < pictures; ++i)
            FormItems::add(form, ItemType::ImageItem,
                           {{QStringLiteral("Image"), QStringLiteral("tall.png")}});
        // Added last so that its box marks the end of the form; a preview cut short would lack it.
        FormItems::add(form, ItemType::Gauge);
        const QString tallForm = path(QStringLiteral("project/forms/tall.form"));
        QString error;
        QVERIFY2(FormFile::save(form, tallForm, error), qPrintable(error));
        const QString output = path(QStringLiteral("tall.png"));
        // Both rows use this output name, so the file left by the accepted row must go before the
        // refused row can show that nothing was written.
        QFile::remove(output);

        const int status = render({tallForm, QStringLiteral("-o"), output});
        if (!rendered) {
            QCOMPARE(status, int(CliCommand::UnusableArguments));
            QVERIFY(!QFile::exists(output));
            return;
        }
        QCOMPARE(status, int(CliCommand::Success));
        const QImage preview(output);
        QVERIFY(preview.height() > pictures * PictureHeight);
        // The gauge's box at the very end of the form.
        int boxBottom = preview.height() - 1;
        // Walks up column 10 from the last row to the first black pixel. If there is none it stops
        // at row 0, which the next check rejects.
        while (boxBottom > 0 && preview.pixel(10, boxBottom) != qRgb(0, 0, 0))
            --boxBottom;
        QVERIFY(boxBottom > preview.height() - 40);
        // Sixty rows above the box's lower edge the last tall picture must still show, so the
        // drawing went on to the end of the pictures.
        QCOMPARE(preview.pixel(10, boxBottom - 60), Red);
    }

    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The accepted renders in this class use other names, so finding out.png after a row means
        // that a refused call wrote output.
        const QString output = path(QStringLiteral("out.png"));
        const QString form = formPath();
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("no output") << QStringList{form};
        QTest::newRow("output without a name") << QStringList{form, QStringLiteral("-o")};
        QTest::newRow("unknown option")
            << QStringList{form, QStringLiteral("-x"), QStringLiteral("-o"), output};
        QTest::newRow("two forms") << QStringList{form, form, QStringLiteral("-o"), output};
        QTest::newRow("missing form")
            << QStringList{path(QStringLiteral("none.form")), QStringLiteral("-o"), output};
        QTest::newRow("output in a missing folder")
            << QStringList{form, QStringLiteral("-o"), path(QStringLiteral("missing/out.png"))};
        // Complete arguments in themselves, so the rows built on them are refused for what they
        // append.
        const QStringList rendering{form, QStringLiteral("-o"), output};
        QTest::newRow("unknown view")
            << rendering + QStringList{QStringLiteral("--view"), QStringLiteral("sideways")};
        QTest::newRow("view without a name") << rendering + QStringList{QStringLiteral("--view")};
        const QStringList phone = rendering + QStringList{QStringLiteral("--view"), QStringLiteral("phone")};
        QTest::newRow("device too small")
            << phone + QStringList{QStringLiteral("--device"), QStringLiteral("12x12")};
        QTest::newRow("device too large")
            << phone + QStringList{QStringLiteral("--device"), QStringLiteral("5000x320")};
        QTest::newRow("device without a size")
            << phone + QStringList{QStringLiteral("--device"), QStringLiteral("nokia")};
        // 240x320 is the standard phone screen, so the refusal comes from naming a device while
        // the view is still design.
        QTest::newRow("device for the design view")
            << rendering + QStringList{QStringLiteral("--device"), QStringLiteral("240x320")};
    }

    void refusesWhatItCannotUse()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(render(arguments), int(CliCommand::UnusableArguments));
        QVERIFY(!QFile::exists(path(QStringLiteral("out.png"))));
    }

    void designViewIsTheDefault()
    {
        const QString plain = path(QStringLiteral("plain.png"));
        const QString design = path(QStringLiteral("design.png"));
        QCOMPARE(render({formPath(), QStringLiteral("-o"), plain}), int(CliCommand::Success));
        QCOMPARE(render({formPath(), QStringLiteral("-o"), design, QStringLiteral("--view"),
                         QStringLiteral("design")}),
                 int(CliCommand::Success));
        // Compares the decoded pictures, not the bytes of the two files.
        QCOMPARE(QImage(design), QImage(plain));
    }

    void phoneViewOfADevice_data()
    {
        QTest::addColumn<QStringList>("deviceOption");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("the standard device") << QStringList() << QSize(240, 320);
        QTest::newRow("a listed device")
            << QStringList{QStringLiteral("--device"), QStringLiteral("128x160")} << QSize(128, 160);
        QTest::newRow("landscape") << QStringList{QStringLiteral("--device"), QStringLiteral("320x240")}
                                   << QSize(320, 240);
    }

    void phoneViewOfADevice()
    {
        QFETCH(QStringList, deviceOption);
        QFETCH(QSize, screen);
        const QString output = path(QStringLiteral("phone.png"));
        QCOMPARE(render(QStringList{formPath(), QStringLiteral("-o"), output, QStringLiteral("--view"),
                                    QStringLiteral("phone")} +
                        deviceOption),
                 int(CliCommand::Success));
        const QImage phone(output);
        // QSize adds widths and heights separately: FrameSide counts twice, for left and right,
        // while the height grows by the top and bottom parts of the frame.
        QCOMPARE(phone.size(), screen + QSize(2 * PhoneGeometry::FrameSide,
                                              PhoneGeometry::FrameTop + PhoneGeometry::FrameBottom));
        // The project's picture, on the phone's screen.
        bool found = false;
        // Starts inside the frame and looks through the 20 leftmost columns of the screen; testing
        // found in both conditions ends both loops at the first red pixel.
        for (int y = PhoneGeometry::FrameTop; y < phone.height() && !found; ++y) {
            for (int x = PhoneGeometry::FrameSide; x < PhoneGeometry::FrameSide + 20 && !found; ++x)
                found = phone.pixel(x, y) == Red;
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(TestRenderCommand)
#include "tst_rendercommand.moc"
