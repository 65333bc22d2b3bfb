// The condition number beside the determinant: its label in both languages,
// its text in the exponent form whatever the display form, its warning colour
// and hint once fewer digits can be trusted than the display shows, and an
// empty panel whenever there are no results.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/main_window.h"

#include <QAction>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// The Hilbert matrix of order 5 scaled to integers: condition number 943656,
// about 13 of Extended's 19 digits survive.
QStringList ScaledHilbert() {
    QStringList cells;
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            cells << QString::number(2520 / (i + j - 1));
        }
    }
    return cells;
}

// What a case does to the window after a successful Solve.
using AfterStep = std::function<void(TMainWindow&)>;

} // namespace

Q_DECLARE_METATYPE(AfterStep)

class ConditionPanelTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownAfterSolve_data();
    void shownAfterSolve();
    void labelAndHintInBothLanguages();
    void hintFollowsTheHintsSwitch();
    void exactResultsWarnOfNothing();
    void emptyWithoutResults_data();
    void emptyWithoutResults();
    void panelsGiveWayInTheSmallestWindow();

private:
    StatusPanels* Bar() const { return Find<StatusPanels>("StatusBar"); }
    const StatusPanels::Panel& Value() const { return Bar()->Panels(TMainWindow::PanelCondition); }
    void Enter(int n, const QStringList& coefficients);
    // The tool tip the value panel shows when asked, empty for none.
    QString AskHint();
    // Whether the value panel as painted holds a pixel of the warning colour.
    bool DrawnInWarningColour() const;
    std::unique_ptr<ModalAnswerer> FBoxes;
};

void ConditionPanelTest::init() {
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    ShowInFreshFolder();
    // The warning is about the elimination's rounded results; exact ones are
    // checked on their own.
    FWindow->Model().SetExactEnabled(false);
}

void ConditionPanelTest::exactResultsWarnOfNothing() {
    FWindow->Model().SetExactEnabled(true);
    FWindow->Model().SetPrecision(18);
    Enter(5, {"2520", "1260", "840", "630", "504", "1260", "840", "630", "504", "420", "840", "630", "504",
              "420",  "360",  "630", "504", "420", "360",  "315", "504", "420", "360", "315", "280"});
    Solve();
    QCOMPARE(Value().Text, QStringLiteral(" 9.44E+05"));
    QVERIFY(!Value().Warning);
    QVERIFY(!DrawnInWarningColour());
    QCOMPARE(AskHint(),
             QStringLiteral("Results exact for the numbers as typed; a relative change e in them can "
                            "change the results by up to about 9.44E+05 x e"));
    QCOMPARE(Bar()->Panels(TMainWindow::PanelSource).Text, QStringLiteral("Exact results"));
}

void ConditionPanelTest::cleanup() {
    TearDownWindow();
    FBoxes.reset();
}

void ConditionPanelTest::Enter(int n, const QStringList& coefficients) {
    Session& session = FWindow->Model();
    session.SetOrder(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            QVERIFY(session.SetEntry(i, j, coefficients.at((i - 1) * n + j - 1)));
        }
        QVERIFY(session.SetEntry(i, n + 1, QStringLiteral("1")));
    }
}

QString ConditionPanelTest::AskHint() {
    const QPoint at = Bar()->PanelRect(TMainWindow::PanelCondition).center();
    QHelpEvent ask(QEvent::ToolTip, at, Bar()->mapToGlobal(at));
    // A tool tip goes away with a delay: wait, or the last one would answer.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return QStringLiteral("<still showing>");
    }
    QApplication::sendEvent(Bar(), &ask);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

bool ConditionPanelTest::DrawnInWarningColour() const {
    const QImage drawn = Bar()->grab(Bar()->PanelRect(TMainWindow::PanelCondition)).toImage();
    const QRgb warning = Bar()->WarningColor().rgb();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == warning) {
                return true;
            }
        }
    }
    return false;
}

void ConditionPanelTest::shownAfterSolve_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    const QStringList wellConditioned{"2", "1", "1", "3"};
    const QString none;
    QTest::newRow("well conditioned, full precision")
        << 2 << wellConditioned << 0 << 18 << " 3.20E+00" << none;
    QTest::newRow("exponent form also in fixed point")
        << 2 << wellConditioned << 2 << 6 << " 3.20E+00" << none;
    QTest::newRow("Hilbert 5 at precision 6") << 5 << ScaledHilbert() << 0 << 6 << " 9.44E+05" << none;
    QTest::newRow("Hilbert 5 at precision 13") << 5 << ScaledHilbert() << 0 << 13 << " 9.44E+05" << none;
    const QString thirteen = QStringLiteral("Rounding in 80 bits may spoil digits of these results: only "
                                            "about 13 significant digits can be trusted");
    QTest::newRow("Hilbert 5 at precision 14") << 5 << ScaledHilbert() << 0 << 14 << " 9.44E+05" << thirteen;
    QTest::newRow("Hilbert 5 at precision 18") << 5 << ScaledHilbert() << 1 << 18 << " 9.44E+05" << thirteen;
    // Determinant 1E-15 beside entries of 1: about 4E15.
    QTest::newRow("nearly singular at precision 6")
        << 2 << QStringList{"1", "1", "1", "1.000000000000001"} << 0 << 6 << " 4.00E+15"
        << QStringLiteral("Rounding in 80 bits may spoil digits of these results: only about 3 significant "
                          "digits can be trusted");
}

void ConditionPanelTest::shownAfterSolve() {
    QFETCH(int, n);
    QFETCH(QStringList, coefficients);
    QFETCH(int, display);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    Enter(n, coefficients);
    QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(display), Qt::LeftButton);
    Find<SpinEdit>("EditPrecision")->SetValue(precision);
    Solve();
    QVERIFY(FBoxes->Seen().empty());
    QCOMPARE(Value().Text, text);
    QCOMPARE(Value().Warning, !hint.isEmpty());
    QCOMPARE(Value().Hint, hint);
    QCOMPARE(AskHint(), hint);
    QCOMPARE(Bar()->Panels(TMainWindow::PanelConditionLabel).Text, QStringLiteral("Condition number:"));

    // The panel is fitted to its text at the next idle moment; painted then,
    // no panel widens any more and moves the value.
    QTRY_VERIFY(!FWindow->SizesStale());
    QCOMPARE(DrawnInWarningColour(), !hint.isEmpty());
    const int width = QFontMetrics(Bar()->font()).horizontalAdvance(text) + 10;
    QCOMPARE(Value().Width, std::max(50, width));
}

void ConditionPanelTest::labelAndHintInBothLanguages() {
    Enter(5, ScaledHilbert());
    Find<SpinEdit>("EditPrecision")->SetValue(18);
    Solve();
    QTest::mouseClick(Find<QToolButton>("BtnLngNL"), Qt::LeftButton);
    QCOMPARE(Bar()->Panels(TMainWindow::PanelConditionLabel).Text, QStringLiteral("Conditiegetal:"));
    QCOMPARE(Value().Text, QStringLiteral(" 9,44E+05"));
    QCOMPARE(AskHint(), QStringLiteral("Afronding in 80 bits kan cijfers van deze resultaten bederven: "
                                       "slechts ongeveer 13 significante cijfers zijn betrouwbaar"));
    QTest::mouseClick(Find<QToolButton>("BtnLngUS"), Qt::LeftButton);
    QCOMPARE(Bar()->Panels(TMainWindow::PanelConditionLabel).Text, QStringLiteral("Condition number:"));
    QCOMPARE(Value().Text, QStringLiteral(" 9.44E+05"));
    QCOMPARE(AskHint(), QStringLiteral("Rounding in 80 bits may spoil digits of these results: only about 13 "
                                       "significant digits can be trusted"));
    // Lowering the precision below the threshold takes the marking away.
    Find<SpinEdit>("EditPrecision")->SetValue(6);
    QVERIFY(!Value().Warning);
    QCOMPARE(AskHint(), QString());
}

void ConditionPanelTest::hintFollowsTheHintsSwitch() {
    Enter(5, ScaledHilbert());
    Find<SpinEdit>("EditPrecision")->SetValue(18);
    Solve();
    Find<QAction>("MnuOptHints")->trigger();
    QVERIFY(!FWindow->ShowHint());
    QCOMPARE(AskHint(), QString());
    // The colour stays: it is no hint.
    QVERIFY(Value().Warning);
}

void ConditionPanelTest::emptyWithoutResults_data() {
    QTest::addColumn<AfterStep>("after");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    // The typed system is unsaved work: the question comes first.
    QTest::newRow("new") << AfterStep([](TMainWindow& w) { Component<QAction>(&w, "MnuFileNew")->trigger(); })
                         << QStringList{"Save changes?"};
    QTest::newRow("no unique solution") << AfterStep([](TMainWindow& w) {
        // Row 2 becomes row 1.
        for (int j = 1; j <= 5; ++j) {
            w.Model().SetEntry(2, j, QString::number(2520 / j));
        }
        QTest::mouseClick(Component<QPushButton>(&w, "BtnSolve"), Qt::LeftButton);
    }) << QStringList{"No unique solution"};
    QTest::newRow("order changed") << AfterStep([](TMainWindow& w) {
        Component<SpinEdit>(&w, "EditRowCount")->SetValue(4);
    }) << none;
    QTest::newRow("overflow") << AfterStep([](TMainWindow& w) {
        w.Model().SetEntry(1, 1, QStringLiteral("1E4000"));
        w.Model().SetEntry(2, 2, QStringLiteral("1E4000"));
        QTest::mouseClick(Component<QPushButton>(&w, "BtnSolve"), Qt::LeftButton);
    }) << QStringList{"Floating point overflow."};
}

void ConditionPanelTest::emptyWithoutResults() {
    QFETCH(AfterStep, after);
    QFETCH(QStringList, messages);
    QCOMPARE(Value().Text, QString());
    Enter(5, ScaledHilbert());
    Find<SpinEdit>("EditPrecision")->SetValue(18);
    Solve();
    QVERIFY(Value().Warning);
    after(*FWindow);
    QCOMPARE(FBoxes->Texts(), messages);
    QCOMPARE(Value().Text, QString());
    QVERIFY(!Value().Warning);
    QCOMPARE(AskHint(), QString());
    QCOMPARE(Bar()->Panels(TMainWindow::PanelConditionLabel).Text, QStringLiteral("Condition number:"));
}

// The longest texts the bar shows, in a window of the minimum size: every
// panel stays within the bar, and Qt is never asked to draw one of a
// negative size.
void ConditionPanelTest::panelsGiveWayInTheSmallestWindow() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    FWindow->resize(FWindow->minimumSize());
    Session& session = FWindow->Model();
    session.SetDisplayMode(DisplayExponent);
    session.SetPrecision(18);
    const QString file = FDir->filePath(QStringLiteral("wide.dat"));
    Write(file, "2 1E3000 0 0 3 1 1");
    FWindow->OpenFromOutside(file);
    FWindow->Model().SwitchLanguage(Language::Dutch);
    QTRY_VERIFY(!FWindow->SizesStale());
    QVERIFY(!Bar()->Panels(TMainWindow::PanelCondition).Text.isEmpty());
    Bar()->grab();
    for (int panel = 0; panel < Bar()->Count(); ++panel) {
        const QRect area = Bar()->PanelRect(panel);
        QVERIFY2(area.width() >= 0 && area.right() < Bar()->width(), qPrintable(QString::number(panel)));
    }
    QVERIFY(FBoxes->Seen().empty());
}

QTEST_MAIN(ConditionPanelTest)
#include "condition_panel_test.moc"
