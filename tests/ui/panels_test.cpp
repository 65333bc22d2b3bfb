// The window's panels on their own, without a window: the data panel's
// limits, widening and bars, the status line's panels growing and fitting.

#include "session/session.h"
#include "ui/adapters/string_grid.h"
#include "ui/data_panel.h"
#include "ui/status_line.h"
#include "ui/text_widths.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QtTest>

using namespace kovrin;

// Tests how a data panel and a status line size and paint themselves, each widget being built
// afresh inside the test that uses it, so the tests share no state. The data panel tests show the
// panel and wait for its exposure before they read sizes, and reach its children by object name,
// so a renamed child turns up as null. The status line tests show nothing: where a paint matters
// they call grab(), then read the panel records back. Sizes that depend on layout or font are
// computed in the test, the rest are fixed pixels.
class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void limitsLetTheUpperBoundWin_data();
    void limitsLetTheUpperBoundWin();
    void wideResultsWidenBothRightHandGroups();
    void splittersShowAsBars();
    void statusPanelGrowsWithItsTextAndFitsAfter();
    void panelWithoutRoomIsCutWithAnEllipsisAndItsHint();
    void staleDeterminantCarriesItsHintOnlyWhileStale();
};

void PanelsTest::limitsLetTheUpperBoundWin_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("vector");
    QTest::newRow("room for both bounds") << 600 << 700 << 144 << 160;
    // Keeping 144 below the bar leaves the input part 250 - 144 = 106 less the bar's height. That
    // is under its floor of 144, so the floor must give way.
    QTest::newRow("too low: upper bound below 144") << 250 << 700 << -1 << 160;
    // A row as wide as the panel leaves 260 - 3 - 144 = 113 for the constants, less than their
    // floor of 120.
    QTest::newRow("too narrow: upper bound below 120") << 600 << 260 << 144 << -1;
}

// -1: the upper bound, computed from the panel as laid out.
void PanelsTest::limitsLetTheUpperBoundWin() {
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(int, input);
    QFETCH(int, vector);
    Session session(Separators{'.', ','});
    DataPanel panel(session);
    panel.resize(width, height);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The limits depend on the laid-out height and width, so this call has to follow the exposure;
    // before it the children may not have their final sizes.
    panel.LimitPanels();
    auto* splitter = panel.findChild<QWidget*>(QStringLiteral("HSplitter"));
    auto* row = panel.findChild<QWidget*>(QStringLiteral("PnlInput"));
    auto* constants = panel.findChild<QGroupBox*>(QStringLiteral("GrpInpVector"));
    auto* solution = panel.findChild<QGroupBox*>(QStringLiteral("GrpSolution"));
    const int inputExpected = input >= 0 ? input : panel.height() - splitter->height() - 144;
    QCOMPARE(panel.InputHeight(), inputExpected);
    const int vectorExpected = vector >= 0 ? vector : row->width() - 3 - 144;
    QCOMPARE(constants->minimumWidth(), vectorExpected);
    QCOMPARE(solution->minimumWidth(), constants->minimumWidth());
}

void PanelsTest::wideResultsWidenBothRightHandGroups() {
    Session session(Separators{'.', ','});
    DataPanel panel(session);
    panel.resize(1200, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    session.SetDisplayMode(1);
    session.SetPrecision(18);
    QVERIFY(session.SetEntry(1, 4, QStringLiteral("-1.5e-300")));
    panel.Refill();
    const TextWidths widths(panel.InpMatrix()->font());
    // The grids are fitted with widths measured in their own font; the events processed afterwards
    // let the new minimum widths reach the layout before the viewport is measured.
    panel.FitGrids(session.State().FRowCount, widths);
    QApplication::processEvents();
    auto* constants = panel.findChild<QGroupBox*>(QStringLiteral("GrpInpVector"));
    auto* solution = panel.findChild<QGroupBox*>(QStringLiteral("GrpSolution"));
    const int columns = panel.InpVector()->ColWidth(0) + panel.InpVector()->ColWidth(1);
    // 160 is the width the limits test expects when there is room, so only a widening caused by
    // the contents passes here.
    QVERIFY(constants->minimumWidth() > 160);
    QCOMPARE(solution->minimumWidth(), constants->minimumWidth());
    // The columns are seen whole.
    QVERIFY(panel.InpVector()->viewport()->width() >= columns);
}

// Along its whole length a bar between panes stands out from the window's
// background, not only at a grip in its middle.
void PanelsTest::splittersShowAsBars() {
    Session session(Separators{'.', ','});
    DataPanel panel(session);
    panel.resize(800, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int background = panel.palette().window().color().lightness();
    for (const char* name : {"InpSplitter", "HSplitter", "OutSplitter"}) {
        auto* bar = panel.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(bar);
        const QImage image = bar->grab().toImage();
        const bool across = image.width() < image.height();
        const int length = across ? image.height() : image.width();
        const int thickness = across ? image.width() : image.height();
        int lighter = 0;
        int darker = 0;
        for (int at = 0; at < thickness; ++at) {
            // Samples run through the thickness at a quarter of the length: on a bar 400 long at
            // 100, well clear of a grip around 200.
            const QPoint point = across ? QPoint(at, length / 4) : QPoint(length / 4, at);
            const int shade = image.pixelColor(point).lightness() - background;
            lighter = std::max(lighter, shade);
            darker = std::max(darker, -shade);
        }
        // Either direction counts, so a bar may be lighter or darker than the window: a background
        // of 240 with a darkest pixel of 190 gives 50 and passes, 210 gives 30 and fails.
        QVERIFY2(std::max(lighter, darker) >= 40, name);
    }
}

void PanelsTest::statusPanelGrowsWithItsTextAndFitsAfter() {
    StatusLine bar;
    bar.resize(900, 19);
    const QString wide = QStringLiteral("-1.23456789012345678E+4000");
    bar.ShowDeterminant(wide);
    // Wide enough at once, before any drawing: a panel kept at the width of
    // the text before would cut this one into another number.
    const int needed = QFontMetrics(bar.font()).horizontalAdvance(wide) + 10;
    QVERIFY(bar.Panels(StatusLine::PanelDeterminant).Width >= needed);
    bar.grab();
    QVERIFY(bar.Panels(StatusLine::PanelDeterminant).Width >= needed);
    QVERIFY(!bar.Panels(StatusLine::PanelDeterminant).Elided);
    bar.ShowDeterminant(QStringLiteral(" 5"));
    bar.grab();
    QVERIFY(bar.Panels(StatusLine::PanelDeterminant).Width >= needed); // only grows until fitted
    // Fit() drops the grown width to 50 for the short text and settles the height: a font 15 high
    // gives 15 + 6 = 21, one 12 high stays at 19.
    bar.Fit();
    QCOMPARE(bar.Panels(StatusLine::PanelDeterminant).Width, 50);
    QCOMPARE(bar.height(), std::max(19, QFontMetrics(bar.font()).height() + 6));
}

void PanelsTest::panelWithoutRoomIsCutWithAnEllipsisAndItsHint() {
    StatusLine bar;
    bar.resize(300, 19);
    bar.SetLabels(QStringLiteral("Determinant:"), QStringLiteral("Condition number:"),
                  QStringLiteral("File:"));
    const QString determinant = QStringLiteral(" 9.84925E3958");
    const QString source = QStringLiteral("Rounded results: exact ones would take too long");
    bar.ShowDeterminant(determinant);
    bar.ShowSource(source);
    bar.resize(2000, 19);
    bar.grab();
    // The wide bar is painted first, so that the left edge of the last panel is settled with room
    // for all texts; 60 pixels from there are then too few for its own.
    bar.resize(bar.PanelRect(StatusLine::PanelSource).left() + 60, 19);
    bar.grab();
    // The determinant has its room; the results status at the right end has
    // too little and says so with an ellipsis and its whole text as hint.
    QVERIFY(!bar.Panels(StatusLine::PanelDeterminant).Elided);
    QCOMPARE(bar.ToolTip(StatusLine::PanelDeterminant), QString());
    QVERIFY(bar.Panels(StatusLine::PanelSource).Elided);
    QCOMPARE(bar.ToolTip(StatusLine::PanelSource), source);
    bar.resize(2000, 19);
    bar.grab();
    QVERIFY(!bar.Panels(StatusLine::PanelSource).Elided);
    QCOMPARE(bar.ToolTip(StatusLine::PanelSource), QString());
}

void PanelsTest::staleDeterminantCarriesItsHintOnlyWhileStale() {
    StatusLine bar;
    const QString hint = QStringLiteral("stale");
    bar.MarkDeterminantStale(true, hint);
    QVERIFY(bar.Panels(StatusLine::PanelDeterminant).Stale);
    QCOMPARE(bar.Panels(StatusLine::PanelDeterminant).Hint, hint);
    // The same hint is passed again on purpose: with the flag off it must be ignored and the old
    // one cleared.
    bar.MarkDeterminantStale(false, hint);
    QVERIFY(!bar.Panels(StatusLine::PanelDeterminant).Stale);
    QVERIFY(bar.Panels(StatusLine::PanelDeterminant).Hint.isEmpty());
}

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
