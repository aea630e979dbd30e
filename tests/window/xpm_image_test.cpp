// SPDX-License-Identifier: MIT
// The program's own XPM drawings read directly give the same pixels as the toolkit's XPM reader,
// and a drawing in a form the direct reader does not take gives no picture rather than a wrong
// one.
#include "window/widgets/xpm_image.h"

#include <QImage>
#include <QTest>

#include "window/widgets/icons/orvanne-16.xpm"
#include "window/widgets/icons/orvanne-32.xpm"

using orvanne::window::imageFromXpm;

namespace {

using Xpm = const char* const*;

// Three pixels wide and two high, in two colours and a transparent one.
const char* const kSmall[] = {"3 2 3 1", "  c None", ". c #000000", "# c #3A2AF0", ". #", "## "};
const char* const kTwoCharactersAPixel[] = {"1 1 1 2", ".. c #000000", ".."};
const char* const kNamedColour[] = {"1 1 1 1", ". c red", "."};
const char* const kUnknownCharacter[] = {"2 1 1 1", ". c #000000", ".x"};
const char* const kShortRow[] = {"2 1 1 1", ". c #000000", "."};
const char* const kNoWidth[] = {"0 1 1 1", ". c #000000", ""};
const char* const kShortHeader[] = {"2 1 1", ". c #000000", ".."};

}  // namespace

class XpmImageTest final : public QObject {
    Q_OBJECT

private slots:
    void drawingReadsAsTheToolkitReadsIt_data() {
        QTest::addColumn<Xpm>("xpm");
        QTest::newRow("icon 32") << Xpm{orvanne_32};
        QTest::newRow("icon 16") << Xpm{orvanne_16};
        QTest::newRow("small, transparent corner") << Xpm{kSmall};
    }

    void drawingReadsAsTheToolkitReadsIt() {
        QFETCH(Xpm, xpm);
        const QImage expected = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        QCOMPARE(imageFromXpm(xpm), expected);
    }

    void otherFormsGiveNoPicture_data() {
        QTest::addColumn<Xpm>("xpm");
        QTest::newRow("two characters a pixel") << Xpm{kTwoCharactersAPixel};
        QTest::newRow("a colour by name") << Xpm{kNamedColour};
        QTest::newRow("a character with no colour") << Xpm{kUnknownCharacter};
        QTest::newRow("a short row") << Xpm{kShortRow};
        QTest::newRow("no width") << Xpm{kNoWidth};
        QTest::newRow("a short header") << Xpm{kShortHeader};
    }

    void otherFormsGiveNoPicture() {
        QFETCH(Xpm, xpm);
        QVERIFY(imageFromXpm(xpm).isNull());
    }
};

QTEST_APPLESS_MAIN(XpmImageTest)
#include "xpm_image_test.moc"
