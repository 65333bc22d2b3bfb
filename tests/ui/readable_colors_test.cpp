// The contrast of two colours by the WCAG formula, and the colours made to
// read on a background: kept where they read, moved just far enough where
// they do not, and the light tints turned for a dark base.

#include "ui/adapters/readable_colors.h"

#include <QtTest>

using namespace kovrin;

class ReadableColorsTest : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableOnKeepsWhatReadsAndMovesTheRest_data();
    void readableOnKeepsWhatReadsAndMovesTheRest();
    void tintsTurnForADarkBase_data();
    void tintsTurnForADarkBase();
};

void ReadableColorsTest::contrastRatio_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    // The lightest grey that reads on white, by the published figure.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("navy on dark grey") << QColor(0, 0, 128) << QColor(53, 53, 53) << 1.31;
}

void ReadableColorsTest::contrastRatio() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ContrastRatio(one, other) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(one, other))));
}

void ReadableColorsTest::readableOnKeepsWhatReadsAndMovesTheRest_data() {
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("kept");
    QTest::newRow("navy on white: kept") << QColor(0, 0, 128) << QColor(Qt::white) << true;
    QTest::newRow("dark red on cream: kept") << QColor(176, 0, 0) << QColor(255, 236, 179) << true;
    QTest::newRow("navy on dark grey: lighter") << QColor(0, 0, 128) << QColor(53, 53, 53) << false;
    QTest::newRow("dark red on dark grey: lighter") << QColor(192, 16, 16) << QColor(66, 66, 69) << false;
    QTest::newRow("light grey on white: darker") << QColor(190, 190, 190) << QColor(Qt::white) << false;
    QTest::newRow("grey on mid grey: darker or lighter")
        << QColor(128, 128, 128) << QColor(118, 118, 118) << false;
    QTest::newRow("white on cream: darker") << QColor(Qt::white) << QColor(255, 243, 196) << false;
}

void ReadableColorsTest::readableOnKeepsWhatReadsAndMovesTheRest() {
    QFETCH(QColor, wanted);
    QFETCH(QColor, back);
    QFETCH(bool, kept);
    const QColor shown = ReadableOn(wanted, back);
    QVERIFY(Reads(shown, back));
    QCOMPARE(shown == wanted, kept);
    if (kept) {
        return;
    }
    // Moved just far enough: barely beyond the least contrast.
    QVERIFY(ContrastRatio(shown, back) < LeastContrast + 0.2);
    // The hue is the wanted one.
    if (wanted.hslHue() >= 0) {
        QVERIFY(std::abs(shown.toHsl().hslHue() - wanted.hslHue()) <= 2);
    }
}

void ReadableColorsTest::tintsTurnForADarkBase_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("white base, black text") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark grey base, white text") << QColor(42, 42, 42) << QColor(Qt::white);
    QTest::newRow("mid-dark grey base, light text") << QColor(61, 61, 61) << QColor(221, 221, 221);
}

void ReadableColorsTest::tintsTurnForADarkBase() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    for (const QColor& tint : {QColor(255, 243, 196), QColor(255, 210, 127), QColor(255, 236, 179)}) {
        const QColor back = TintOn(tint, base);
        QVERIFY2(Reads(text, back), qPrintable(back.name()));
        QCOMPARE(back == tint, RelativeLuminance(base) > 0.5);
        // Still a tint of the same hue, told from the base.
        QVERIFY(std::abs(back.toHsl().hslHue() - tint.hslHue()) <= 2);
        QVERIFY(back != base);
    }
}

QTEST_MAIN(ReadableColorsTest)
#include "readable_colors_test.moc"
