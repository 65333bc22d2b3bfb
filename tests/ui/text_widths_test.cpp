// The cached widths of the sizing pass against QFontMetrics, text by text,
// over the fonts the program uses and every number text it can show.

#include "core/number_text.h"
#include "session/grid_font.h"
#include "ui/grid_font_qt.h"
#include "ui/text_widths.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QtTest>

using namespace kovrin;

namespace {

QFont Styled(QFont font, bool bold, bool italic) {
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Every text the grids show for a spread of values: each display form, each
// precision, the digits of each form, both separators, and the headers.
QStringList GridTexts() {
    const Extended values[] = {0.0L,
                               -0.0L,
                               1.0L,
                               -2.5L,
                               1234.5L,
                               0.1234567L,
                               -6.66667e-1L,
                               1e-300L,
                               9.99999999999999999e99L,
                               1e4000L,
                               -123456789012345678.0L,
                               3.7e-4931L};
    const std::pair<FloatFormat, std::pair<int, int>> forms[] = {
        {FloatFormat::General, {0, 0}}, {FloatFormat::Exponent, {1, 3}}, {FloatFormat::Number, {0, 18}}};
    QStringList texts{QStringLiteral("* X1 +"), QStringLiteral("* X25"), QStringLiteral(" ="),
                      QStringLiteral("X25="),   QStringLiteral("25"),    QString()};
    for (const Separators marks : {Separators{'.', ','}, Separators{',', '.'}}) {
        for (const auto& [form, digits] : forms) {
            for (int precision = 1; precision <= 18; ++precision) {
                for (int d = digits.first; d <= digits.second; ++d) {
                    for (const Extended value : values) {
                        texts << QString::fromStdString(FormatValue(value, form, precision, d, marks));
                    }
                }
            }
        }
    }
    texts.removeDuplicates();
    return texts;
}

} // namespace

class TextWidthsTest : public QObject {
    Q_OBJECT

private slots:
    void equalToTheFontMetrics_data() {
        QTest::addColumn<QFont>("font");
        const QFont grid = ToQFont(GridFont{});
        QTest::newRow("grid font") << grid;
        QTest::newRow("grid font bold") << Styled(grid, true, false);
        QTest::newRow("grid font italic") << Styled(grid, false, true);
        QTest::newRow("Arial 12 points") << QFont(QStringLiteral("Arial"), 12);
        QTest::newRow("Courier 20 points bold") << QFont(QStringLiteral("Courier"), 20, QFont::Bold);
        // The installed families the font dialog offers, proportional ones
        // with kerning among them.
        const QStringList families = QFontDatabase::families();
        for (qsizetype i = 0; i < families.size() && i < 8; ++i) {
            QTest::newRow(qPrintable(families.at(i))) << QFont(families.at(i), 10);
        }
    }

    void equalToTheFontMetrics() {
        QFETCH(QFont, font);
        const TextWidths widths(font);
        const QFontMetrics metrics(font);
        const QStringList texts = GridTexts();
        QVERIFY(texts.size() > 1000);
        for (const QString& text : texts) {
            QCOMPARE(widths.Width(text), metrics.horizontalAdvance(text));
        }
        QCOMPARE(widths.Height(), metrics.height());
    }

    // The grids' own font takes the fast path; without it the sizing pass
    // would measure every text again.
    void gridFontIsServedFromTheCache() { QVERIFY(TextWidths(ToQFont(GridFont{})).Additive()); }
};

QTEST_MAIN(TextWidthsTest)
#include "text_widths_test.moc"
