#include "widgets/GradientHeader.h"

#include <QImage>
#include <QtTest>

// The strip naming the open form, with the view buttons placed on it.
class TestGradientHeader : public QObject {
    Q_OBJECT

private:
    static QImage picture(GradientHeader &header)
    {
        QImage image(header.size(), QImage::Format_ARGB32_Premultiplied);
        header.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }

private slots:
    void aLongTextStopsBeforeTheWidgetsOnTheStrip()
    {
        GradientHeader header;
        header.resize(300, 30);
        // Draws nothing itself, as an auto-raised tool button does not.
        QWidget buttons(&header);
        buttons.setGeometry(150, 0, 150, 30);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));

        const QImage empty = picture(header);
        header.setText(QString(60, QLatin1Char('W')));
        const QImage named = picture(header);
        QVERIFY(named != empty);
        for (int y = 0; y < named.height(); ++y) {
            for (int x = buttons.x(); x < named.width(); ++x)
                QCOMPARE(named.pixel(x, y), empty.pixel(x, y));
        }
    }
};

QTEST_MAIN(TestGradientHeader)
#include "tst_gradientheader.moc"
