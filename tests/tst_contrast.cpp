// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast measure and the readable shades drawn for the program's texts.

#include "base/contrast.h"

#include <QTest>

// Each test function runs once per row that its _data function adds, and takes its columns with
// QFETCH by the same names and types.
class ContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ratios_data();
    void ratios();
    void readableShades_data();
    void readableShades();
    void greyedShades_data();
    void greyedShades();
};

void ContrastTest::ratios_data()
{
    QTest::addColumn<Colour>("a");
    QTest::addColumn<Colour>("b");
    QTest::addColumn<double>("expected");
    // Rows 27 and 28 swap the two colours and expect the same 21, so the order of the arguments to
    // ratio must not matter.
    QTest::newRow("black_on_white") << Colour(0) << Colour(0xFFFFFF) << 21.0;
    QTest::newRow("white_on_black") << Colour(0xFFFFFF) << Colour(0) << 21.0;
    QTest::newRow("same") << Colour(0x336699) << Colour(0x336699) << 1.0;
    QTest::newRow("grey_777_on_white") << Colour(0x777777) << Colour(0xFFFFFF) << 4.48;
    QTest::newRow("pure_green_on_black") << Colour(0x00FF00) << Colour(0) << 15.3;
}

void ContrastTest::ratios()
{
    QFETCH(Colour, a);
    QFETCH(Colour, b);
    QFETCH(double, expected);
    // The expected ratios are given to two decimals, so the check allows 0.01 either way, and on
    // failure it prints the ratio that was measured.
    QVERIFY2(qAbs(Contrast::ratio(a, b) - expected) < 0.01, qPrintable(QString::number(Contrast::ratio(a, b))));
}

void ContrastTest::readableShades_data()
{
    QTest::addColumn<Colour>("text");
    QTest::addColumn<Colour>("background");
    QTest::addColumn<Colour>("expected");
    // A text colour that is already readable on its background comes back unchanged.
    QTest::newRow("readable_kept") << Colour(0xC00000) << Colour(0xEFEFEF) << Colour(0xC00000);
    // The settings window's green letters on its light grey.
    QTest::newRow("green_darkened") << Colour(0x00C000) << Colour(0xEFEFEF) << Colour(0x007F00);
    // On a dark background the shade is lightened rather than darkened, here from 0x333333 to
    // 0x757575.
    QTest::newRow("grey_lightened_on_black") << Colour(0x333333) << Colour(0) << Colour(0x757575);
}

void ContrastTest::readableShades()
{
    QFETCH(Colour, text);
    QFETCH(Colour, background);
    QFETCH(Colour, expected);
    const Colour shade = Contrast::readableShade(text, background);
    QCOMPARE(shade, expected);
    // Besides the exact colour, the result must reach Contrast::readable, so changing that
    // threshold without updating the expected shades fails here.
    QVERIFY(Contrast::ratio(shade, background) >= Contrast::readable);
}

void ContrastTest::greyedShades_data()
{
    QTest::addColumn<Colour>("text");
    QTest::addColumn<Colour>("background");
    QTest::newRow("black_on_light_blue") << Colour(0) << Colour(0xFFC0C0);
    QTest::newRow("black_on_yellow") << Colour(0) << Colour(0x80FFFF);
    QTest::newRow("white_on_black") << Colour(0xFFFFFF) << Colour(0);
}

// Greyed shades have no exact expected colour; the test checks only the bounds below.
void ContrastTest::greyedShades()
{
    QFETCH(Colour, text);
    QFETCH(Colour, background);
    const Colour greyed = Contrast::greyedShade(text, background);
    const double ratio = Contrast::ratio(greyed, background);
    // Visibly paler than the text, never so pale that it cannot be read,
    // and no nearer the background than half way.
    QVERIFY2(ratio >= Contrast::readable && ratio < Contrast::ratio(text, background) * 0.75,
             qPrintable(QString::number(ratio)));
    // This measures against the text rather than the background, with 0.01 of slack for rounding.
    QVERIFY(Contrast::ratio(greyed, text) <= Contrast::ratio(Contrast::mix(text, background, 0.5), text) + 0.01);
}

// No application object is created, so these tests must not touch widgets or fonts.
QTEST_APPLESS_MAIN(ContrastTest)
#include "tst_contrast.moc"
