// Drives the real main window by its components, found by object name, and
// checks what the grids, boxes and panels show against the worked examples.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "core/number_text.h"
#include "ui/adapters/pane_splitter.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/grid_font_dialog.h"
#include "ui/main_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <cmath>

#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Window caption under the English texts. solve() also expects it as the title of each box the
// window raises, so a changed caption affects both checks.
constexpr auto TitleUS = "Gauss-Jordan matrix elimination";

// Row 0 and column 0 hold headings, so reading starts at 1. The texts come out row by row, the
// order in which the tests list their expected values: for n = 2 a square grid gives Cells(1,1),
// Cells(2,1), Cells(1,2), Cells(2,2). With square false the inner loop runs once and just column 1
// is read, as a vector grid needs.
QStringList ShownTexts(const StringGrid* grid, int n, bool square) {
    QStringList texts;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= (square ? n : 1); ++j) {
            texts << grid->Cells(j, i);
        }
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots by name. Each test function, and each row of a data-driven one,
// gets its own window from init() and loses it in cleanup(), so no test may count on what an
// earlier one typed, switched or dragged.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row; cleanup()
    // follows each of them, also after a failed check.
    void init();
    void cleanup();

    void startUpShowsAnEmptyThreeByThreeSystem();
    void typingStoresEveryKeyThatMakesANumber();
    void visitingACellNeverChangesItsValue();
    // Qt Test pairs the functions by name: solve_data() fills the table first, then solve() runs
    // once per row. Renaming one without the other leaves the test without its rows.
    void solve_data();
    void solve();
    void solveAtOrder25KeepsTheEventLoopRunning();
    void fractionFormShowsResultsAsFractions();
    void exactSwitchIsACheckItemOfOptions();
    void rowCountBoxChangesTheOrderOnEveryKey_data();
    void rowCountBoxChangesTheOrderOnEveryKey();
    void changingTheOrderKeepsTheCellsAndClearsTheResults();
    void displayControlsReformatEveryNumber_data();
    void displayControlsReformatEveryNumber();
    void digitsBoxReturnsToItsDefault();
    void separatorGroupSwitchesDisplayAndEntry();
    void languageSwitchWritesEveryText();
    void languageButtonBringsItsSeparatorBack();
    void shortcutKeysRunTheirCommands();
    void menusShowNoPictures();
    void standardKeysBesideTheProgramsOwn_data();
    void standardKeysBesideTheProgramsOwn();
    void enterPressesSolve_data();
    void enterPressesSolve();
    void toolBarAndHintsFollowTheirSwitches();
    void fontDialogGivesTheGridsItsChoice_data();
    void fontDialogGivesTheGridsItsChoice();
    void sizingPassFitsSharedColumnsAndPanels();
    void newColumnsWaitForTheIdleMoment();
    void layoutLimitsHoldThePanelBounds();
    void panesKeepTheirSharesWhenMaximisedAndBack();
    void splittersKeepTheRightHandGroupsEqual();
    void destroyedWhileABoxHoldsATypedValue_data();
    void destroyedWhileABoxHoldsATypedValue();

private:
    void EnterSystem(int n, const QStringList& coefficients, const QStringList& constants);
    // Both points are in the splitter's own coordinates, so what counts is their difference: from
    // (10, 2) to (10, 62) asks for 60 pixels downwards. The whole distance comes with the release;
    // no separate move is sent.
    static void Drag(QWidget* splitter, QPoint from, QPoint to) {
        // The press must find the splitter where the last move has put it.
        QApplication::processEvents();
        QTest::mousePress(splitter, Qt::LeftButton, {}, from);
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, to);
    }
    // Clicks the radio button as a user would, instead of setting the index. Item 0 is the
    // automatic form, 1 the exponent form, 2 fixed point and 3 fractions.
    void SelectDisplay(int item) {
        QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(item), Qt::LeftButton);
    }

    // Answers every box, so that an unexpected one fails a check instead of
    // blocking the run.
    std::unique_ptr<ModalAnswerer> FBoxes;
};

void MainWindowTest::init() {
    // Every test starts without a settings file and leaves none beside the
    // program: closing the window writes one.
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    // The answerer above must exist before the window does, so that a box raised during start-up
    // is answered too.
    ShowInFreshFolder();
}

void MainWindowTest::cleanup() {
    // The window goes first: a box it raises on its way out still finds the answerer, and the run
    // does not hang on it.
    TearDownWindow();
    FBoxes.reset();
}

// Types a system as a user would. The coefficients are listed row by row and must number at least
// n * n, the constants at least n, because at() does not tolerate an index beyond the list.
void MainWindowTest::EnterSystem(int n, const QStringList& coefficients, const QStringList& constants) {
    // The order comes first, so that the cells typed below lie within the system.
    SetOrder(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // Type() takes the column before the row, as Cells() does, whereas State().A() takes
            // the row first. The list index counts whole rows: for n = 3, row 2 and column 3 it is
            // (2 - 1) * 3 + 3 - 1 = 5, the sixth text.
            Type("GridInpMatrix", j, i, coefficients.at((i - 1) * n + j - 1));
        }
        Type("GridInpVector", 1, i, constants.at(i - 1));
    }
}

void MainWindowTest::startUpShowsAnEmptyThreeByThreeSystem() {
    QCOMPARE(FWindow->windowTitle(), QString::fromLatin1(TitleUS));
    QCOMPARE(FWindow->State().FRowCount, 3);
    QVERIFY(!FWindow->Model().Rounded().FSolved);
    QVERIFY(FWindow->Started());
    const StringGrid* matrix = Grid("GridInpMatrix");
    // The grid has one row and one column more than the order, for the headings: 3 + 1 = 4.
    QCOMPARE(matrix->RowCount(), 4);
    QCOMPARE(matrix->ColCount(), 4);
    QCOMPARE(matrix->Cells(1, 0), QStringLiteral("* X1 +"));
    QCOMPARE(matrix->Cells(3, 0), QStringLiteral("* X3"));
    QCOMPARE(matrix->Cells(4, 0), QStringLiteral("* X4 +")); // kept beyond N for a later growth
    QCOMPARE(matrix->Cells(0, 2), QStringLiteral("2"));
    QCOMPARE(matrix->Cells(2, 2), QStringLiteral(" 0"));
    QCOMPARE(Grid("GridInpVector")->Cells(0, 1), QStringLiteral(" ="));
    // The solution labels reach up to X25, the highest order, although the system starts with
    // three unknowns.
    QCOMPARE(Grid("GridSolution")->Cells(0, 25), QStringLiteral("X25="));
    QCOMPARE(Grid("GridInverse")->Cells(3, 0), QStringLiteral("3"));
    // Before the first Solve the result cells are blank, not zero; the input cells above show " 0"
    // from the start.
    QCOMPARE(ShownTexts(Grid("GridInverse"), 3, true), QStringList(9, QString()));
    // The result grids show only: scrollable and selectable, but no editor.
    QVERIFY(!Grid("GridInverse")->Editor());
    QVERIFY(!Grid("GridInverse")
                 ->model()
                 ->flags(Grid("GridInverse")->model()->index(0, 0))
                 .testFlag(Qt::ItemIsEditable));
    QCOMPARE(Find<SpinEdit>("EditDigits")->Value(), 2);
    QCOMPARE(Find<QGroupBox>("GrpDigits")->title(), QStringLiteral("Exponent Digits"));
    QVERIFY(!Find<QToolButton>("BtnFileSave")->isEnabled());
    QCOMPARE(Find<QToolButton>("BtnFileNew")->toolTip(), QStringLiteral("New"));
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(0).Text, QStringLiteral("Determinant:"));
    // The editor stands on a cell at once and shows that cell's display text, with the blank that
    // takes the place of a minus sign.
    QCOMPARE(Find<QLineEdit>("InplaceEditor")->text(), QStringLiteral(" 0"));
    QVERIFY(!FWindow->windowIcon().isNull());
    QVERIFY(FWindow->frameGeometry().width() >= 600 && FWindow->frameGeometry().height() >= 388);
}

// Each key hands the whole text typed so far to the parser. A text that makes a number is stored
// at once; one that does not leaves the last stored value alone.
void MainWindowTest::typingStoresEveryKeyThatMakesANumber() {
    Type("GridInpMatrix", 2, 1, QStringLiteral("7"));
    QCOMPARE(FWindow->State().A(1, 2), Extended(7));
    QLineEdit* editor = Grid("GridInpMatrix")->Editor();
    editor->selectAll();
    // The stored value expected after each key, starting from 7. The text "-" is no number, so 7
    // stays; "-2" stores -2; "-2." still reads as -2; "-2.5" stores -2.5. The entries build on
    // each other, so their order matters.
    const std::pair<char, Extended> keys[] = {{'-', 7}, {'2', -2}, {'.', -2}, {'5', -2.5L}};
    for (const auto& [key, stored] : keys) {
        QTest::keyClick(editor, key);
        QCOMPARE(FWindow->State().A(1, 2), stored);
    }
    QCOMPARE(Grid("GridInpMatrix")->Cells(2, 1), QStringLiteral("-2.5"));

    // Not a number: nothing stored, nothing said, the cell keeps the text as
    // typed, also through a refill, until the user corrects it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1,5x"));
    // The first key made the text "1", which was stored. The comma is not the decimal separator
    // here, so none of the longer texts "1,", "1,5" and "1,5x" has left another value behind.
    QCOMPARE(FWindow->State().A(1, 2), Extended(1));
    QCOMPARE(Grid("GridInpMatrix")->Cells(2, 1), QStringLiteral("1,5x"));
    Find<SpinEdit>("EditPrecision")->SetValue(5);
    QCOMPARE(Grid("GridInpMatrix")->Cells(2, 1), QStringLiteral("1,5x"));
    QCOMPARE(editor->text(), QStringLiteral("1,5x"));
    QVERIFY(FBoxes->Seen().empty());

    Type("GridInpVector", 1, 3, QStringLiteral("4"));
    // The constants share one matrix with the coefficients and take the column after the last
    // unknown: at order 3 the third constant is A(3, 4).
    QCOMPARE(FWindow->State().A(3, 4), Extended(4));
}

void MainWindowTest::visitingACellNeverChangesItsValue() {
    // Parsed from the same text and with the same separator as the typed entry, so that the
    // comparison at the end can ask for exact equality.
    const Extended typed = *ParseEntry("0.1234567", '.');
    Type("GridInpMatrix", 1, 1, QStringLiteral("0.1234567"));
    Solve(); // refills the cell with its six-digit display text
    StringGrid* matrix = Grid("GridInpMatrix");
    // Leaving the cell and coming back makes the editor load the six-digit display text "
    // 0.123457" in place of the seven digits that were typed.
    matrix->SetCurrentCell(2, 1);
    matrix->SetCurrentCell(1, 1);
    QCOMPARE(matrix->Editor()->text(), QStringLiteral(" 0.123457"));
    QCOMPARE(matrix->Editor()->selectedText(), matrix->Editor()->text());
    // This is the step under test: the cell is left while the editor holds the rounded text. If
    // leaving counted as an entry, 0.1234567 would become 0.123457, and the check on A(1, 1) below
    // would fail.
    matrix->SetCurrentCell(1, 2);
    Solve();
    QCOMPARE(FWindow->State().A(1, 1), typed);
    // The system, 0.123457 x1 = 0 and 0 = 0 twice, has infinitely many
    // solutions: no error, so no box.
    QCOMPARE(FBoxes->Texts(), QStringList());
}

// Expected texts are display texts: a number that is not negative starts with a blank, and an
// empty string stands for a blank cell. A determinant of " 0" means the system was found singular,
// while an empty one means the command ended before it refreshed anything.
void MainWindowTest::solve_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QStringList>("constants");
    // The texts of the boxes in the order they appear; an empty list demands that no box comes up
    // at all.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("inverse");
    QTest::addColumn<QStringList>("solution");
    QTest::addColumn<QString>("determinant");
    QTest::addColumn<bool>("exact");

    const QStringList none;
    // By hand: the determinant is 2 * 3 - 1 * 1 = 5, the inverse is (3, -1, -1, 2) / 5, and x1 =
    // 0.6 * 3 - 0.2 * 5 = 0.8, x2 = -0.2 * 3 + 0.4 * 5 = 1.4.
    QTest::newRow("2x2 regular") << 2 << QStringList{"2", "1", "1", "3"} << QStringList{"3", "5"} << none
                                 << QStringList{" 0.6", "-0.2", "-0.2", " 0.4"} << QStringList{" 0.8", " 1.4"}
                                 << " 5" << true;
    // The determinant is 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = -3. Each constant is the
    // sum of its row, 6, 15 and 25, so each unknown is 1.
    QTest::newRow("3x3 regular") << 3 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "10"}
                                 << QStringList{"6", "15", "25"} << none
                                 << QStringList{"-0.666667", "-1.33333", " 1", "-0.666667", " 3.66667",
                                                "-2",        " 1",       "-2", " 1"}
                                 << QStringList{" 1", " 1", " 1"} << "-3" << true;
    // Exact results tell none from infinitely many: a box names the
    // equations that contradict; infinitely many need none and show x0.
    const QStringList contradiction{"No solution: 2 R1 - R2 gives 0 = 1"};
    // Every candidate for the first pivot is zero.
    QTest::newRow("first column zero")
        << 2 << QStringList{"0", "1", "0", "2"} << QStringList{"1", "1"} << contradiction
        << QStringList(4, QString()) << QStringList(2, QString()) << " 0" << true;
    // Clearing the first column leaves 4 - 2 * 2 = 0 as the second pivot. Twice the first equation
    // less the second then reads 0 = 2 * 1 - 1 = 1, which is the contradiction the box names.
    QTest::newRow("second pivot exactly zero")
        << 2 << QStringList{"1", "2", "2", "4"} << QStringList{"1", "1"} << contradiction
        << QStringList(4, QString()) << QStringList(2, QString()) << " 0" << true;
    // A typed minus zero must count as zero in the search for a pivot, and no minus sign may reach
    // the determinant. The row therefore expects the same as "first column zero".
    QTest::newRow("negative zero pivot")
        << 2 << QStringList{"-0", "1", "-0", "2"} << QStringList{"1", "1"} << contradiction
        << QStringList(4, QString()) << QStringList(2, QString()) << " 0" << true;
    // Each equation reads 0 = 0, so nothing contradicts and no box appears. The solution shows
    // zeros, but the inverse stays blank because a singular matrix has none.
    QTest::newRow("all zero") << 3 << QStringList(9, "0") << QStringList(3, "0") << none
                              << QStringList(9, QString()) << QStringList(3, " 0") << " 0" << true;
    // The determinant overflows although solution and inverse would fit;
    // without exact results the command ends in the error report and
    // refreshes nothing.
    QTest::newRow("overflow, rounded")
        << 2 << QStringList{"1E3000", "0", "0", "1E3000"} << QStringList{"1", "1"}
        << QStringList{"Floating point overflow."} << QStringList(4, QString()) << QStringList(2, QString())
        << "" << false;
    // Exact results have no range to leave.
    QTest::newRow("overflow, exact") << 2 << QStringList{"1E3000", "0", "0", "1E3000"}
                                     << QStringList{"1", "1"} << none
                                     << QStringList{" 1E-3000", " 0", " 0", " 1E-3000"}
                                     << QStringList{" 1E-3000", " 1E-3000"} << " 1E6000" << true;
    // Singular as typed, though the binary roundings of the decimals are not.
    QTest::newRow("tenths, rounded") << 2 << QStringList{"0.1", "0.3", "0.3", "0.9"} << QStringList{"1", "1"}
                                     << none
                                     << QStringList{"-1.66021E20", " 5.53402E19", " 5.53402E19",
                                                    "-1.84467E19"}
                                     << QStringList{"-1.1068E20", " 3.68935E19"} << "-5.42101E-21" << false;
    // In exact tenths the determinant is 0.1 * 0.9 - 0.3 * 0.3 = 0, and 3 R1 - R2 gives 0 = 3 - 1
    // = 2. The rounded run above is left with -5.42101E-21 instead and divides by it: 0.9 /
    // -5.42101E-21 gives the -1.66021E20 in its first inverse cell.
    QTest::newRow("tenths, exact") << 2 << QStringList{"0.1", "0.3", "0.3", "0.9"} << QStringList{"1", "1"}
                                   << QStringList{"No solution: 3 R1 - R2 gives 0 = 2"}
                                   << QStringList(4, QString()) << QStringList(2, QString()) << " 0" << true;
}

void MainWindowTest::solve() {
    QFETCH(int, n);
    QFETCH(QStringList, coefficients);
    QFETCH(QStringList, constants);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, inverse);
    QFETCH(QStringList, solution);
    QFETCH(QString, determinant);
    QFETCH(bool, exact);

    if (!exact) {
        // The switch is on at start-up, so one trigger turns it off. It happens before the system
        // is typed, so that Solve runs in the wanted mode from the beginning.
        Find<QAction>("MnuOptExact")->trigger();
    }
    EnterSystem(n, coefficients, constants);
    Solve();
    QCOMPARE(FBoxes->Texts(), messages);
    for (const ShownDialog& box : FBoxes->Seen()) {
        QCOMPARE(box.Title, QString::fromLatin1(TitleUS));
        // The final full stop tells the two kinds of box apart: "Floating point overflow." is an
        // error report with the critical icon, while "No solution: 2 R1 - R2 gives 0 = 1" has no
        // stop and no icon.
        const bool report = box.Text.endsWith(QLatin1Char('.'));
        QCOMPARE(box.Icon, report ? QMessageBox::Critical : QMessageBox::NoIcon);
    }
    QCOMPARE(ShownTexts(Grid("GridInverse"), n, true), inverse);
    QCOMPARE(ShownTexts(Grid("GridSolution"), n, false), solution);
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(1).Text, determinant);
    if (!exact) {
        // With exact results off, the determinant panel is filled just when the elimination came
        // to an end. The overflow row has an empty determinant and expects FSolved to be false;
        // the rounded tenths expect true.
        QCOMPARE(FWindow->Model().Rounded().FSolved, !determinant.isEmpty());
    }
    if (messages.isEmpty()) {
        // A command that ends without a box also refills the input cells from the stored values,
        // so the typed "2" now shows as " 2".
        QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), FWindow->FormatValue(FWindow->State().A(1, 1)));
    }
}

// Exact results of a large system spread over many orders of magnitude take
// longer than the wait: the window shows the elimination's results and goes
// on handling events until the exact ones replace them.
void MainWindowTest::solveAtOrder25KeepsTheEventLoopRunning() {
    // The 25 * 26 = 650 entries go straight into the session, without typing them through the
    // grids. Column 26 holds the constants.
    Session& session = FWindow->Model();
    session.SetOrder(25);
    for (int i = 1; i <= 25; ++i) {
        for (int j = 1; j <= 26; ++j) {
            // Numbers the entries row by row from 0 to 649, so that the values are scattered but
            // the same on each run.
            const int k = (i - 1) * 26 + j - 1;
            // Builds a number from a leading digit, five decimals and an exponent: k = 0 gives
            // "1.10007E2", k = 1 gives "2.20014E-37", and k = 9 gives "1.00070E-333", where the
            // zero fill keeps the five places. Diagonal entries are at least 100 while the others
            // in a row add up to far less, so the system has one solution and no contradiction box
            // can come.
            QVERIFY(session.SetEntry(i, j,
                                     QStringLiteral("%1.%2E%3")
                                         .arg(1 + k % 9)
                                         .arg(10007 * (k + 1) % 100000, 5, 10, QLatin1Char('0'))
                                         .arg(i == j ? 2 : -((k * 37) % 421))));
        }
    }
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // A timer with interval zero fires whenever the event loop has nothing else to do, so the
    // counter shows whether the loop is running.
    ticker.start(0);
    Solve();
    const StatusPanels* bar = Find<StatusPanels>("StatusBar");
    // A fast machine may finish the exact results within the wait. Then there is no interim state
    // to look at, and the checks after this block are enough.
    if (bar->Panels(TMainWindow::PanelSource).Text == QStringLiteral("Computing exact results...")) {
        QVERIFY(!Grid("GridSolution")->Cells(1, 1).isEmpty()); // the elimination's, at once
        // Counted from here, so that ticks from before the interim display do not help. The wait
        // below runs the event loop, and the counter can rise during it only if the calculation
        // leaves that loop free.
        const int before = ticks;
        QTRY_VERIFY_WITH_TIMEOUT(
            bar->Panels(TMainWindow::PanelSource).Text == QStringLiteral("Exact results"), 30000);
        QVERIFY(ticks > before);
    }
    QCOMPARE(bar->Panels(TMainWindow::PanelSource).Text, QStringLiteral("Exact results"));
    QVERIFY(FBoxes->Texts().isEmpty());
}

// The same system as the first row of solve_data(), so 0.6, -0.2 and 0.4 must now read 3/5, -1/5
// and 2/5, and the solution 0.8 and 1.4 must read 4/5 and 7/5.
void MainWindowTest::fractionFormShowsResultsAsFractions() {
    EnterSystem(2, {"2", "1", "1", "3"}, {"3", "5"});
    Solve();
    Find<RadioGroup>("GrpNumDisplay")->SetItemIndex(3);
    QCOMPARE(FWindow->Model().DisplayMode(), DisplayFraction);
    QCOMPARE(ShownTexts(Grid("GridInverse"), 2, true), (QStringList{" 3/5", "-1/5", "-1/5", " 2/5"}));
    QCOMPARE(ShownTexts(Grid("GridSolution"), 2, false), (QStringList{" 4/5", " 7/5"}));
    // A whole number is shown without a denominator, in the status line as well as in the input
    // cells.
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelDeterminant).Text,
             QStringLiteral(" 5"));
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 2"));
    // A fraction has neither exponent nor decimal digits to choose, so the digits group is
    // disabled in this form.
    QVERIFY(!Find<QGroupBox>("GrpDigits")->isEnabled());
    QCOMPARE(Find<RadioGroup>("GrpNumDisplay")->findChildren<QRadioButton*>().size(), 4);
}

void MainWindowTest::exactSwitchIsACheckItemOfOptions() {
    QAction* exact = Find<QAction>("MnuOptExact");
    QVERIFY(Find<QMenu>("MnuOptions")->actions().contains(exact));
    QVERIFY(exact->isCheckable());
    QVERIFY(exact->isChecked());
    QCOMPARE(exact->text(), QStringLiteral("&Exact results"));
    EnterSystem(2, {"2", "1", "1", "3"}, {"3", "5"});
    Solve();
    const StatusPanels* bar = Find<StatusPanels>("StatusBar");
    QCOMPARE(bar->Panels(TMainWindow::PanelSource).Text, QStringLiteral("Exact results"));
    // No second Solve follows: the switch itself must bring the panel up to date for the system
    // already solved, and so must switching back at the end.
    exact->trigger();
    QVERIFY(!exact->isChecked());
    QCOMPARE(bar->Panels(TMainWindow::PanelSource).Text,
             QStringLiteral("Rounded (80-bit): exact switched off"));
    // The language switch must rewrite texts that are already on show, the reason in the source
    // panel as well as the caption of the item.
    Find<QAction>("MnuOptLngNL")->trigger();
    QCOMPARE(exact->text(), QStringLiteral("&Exacte resultaten"));
    QCOMPARE(bar->Panels(TMainWindow::PanelSource).Text,
             QStringLiteral("Afgerond (80 bits): exact uitgeschakeld"));
    exact->trigger();
    QCOMPARE(bar->Panels(TMainWindow::PanelSource).Text, QStringLiteral("Exacte resultaten"));
}

void MainWindowTest::rowCountBoxChangesTheOrderOnEveryKey_data() {
    QTest::addColumn<QString>("keys");
    // One expected order for each key, so the list must be as long as the key text. The third
    // column is what the box shows after it has lost the focus.
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<QString>("textAfterLeaving");
    // After "3" the order is 3. After "30" it is held at 25 while the text may still read "30";
    // the box itself is corrected to "25" on leaving.
    QTest::newRow("30 passes 3, then stops at the upper limit") << "30" << QList<int>{3, 25} << "25";
    QTest::newRow("0 counts as the lower limit") << "0" << QList<int>{2} << "2";
    QTest::newRow("a refused letter changes nothing") << "5a" << QList<int>{5, 5} << "5";
    // Without a number the order falls to the lower limit of 2, yet leaving the box does not
    // replace the text: the sign stays.
    QTest::newRow("a lone sign is no number") << "-" << QList<int>{2} << "-";
}

void MainWindowTest::rowCountBoxChangesTheOrderOnEveryKey() {
    QFETCH(QString, keys);
    QFETCH(QList<int>, orders);
    QFETCH(QString, textAfterLeaving);
    auto* box = Find<SpinEdit>("EditRowCount");
    QLineEdit* text = box->findChild<QLineEdit*>();
    // With the old text selected, the first key replaces it instead of adding to it.
    text->selectAll();
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(text, keys.at(i).toLatin1());
        QCOMPARE(FWindow->State().FRowCount, orders.at(i));
        QCOMPARE(Grid("GridInverse")->RowCount(), orders.at(i) + 1);
    }
    // The event goes straight to the box, so the test does not depend on the window system giving
    // or taking the real focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &leave);
    QCOMPARE(box->Text(), textAfterLeaving);
    QCOMPARE(FWindow->State().FRowCount, orders.last());
}

void MainWindowTest::changingTheOrderKeepsTheCellsAndClearsTheResults() {
    EnterSystem(2, {"2", "1", "1", "3"}, {"3", "5"});
    Solve();
    QVERIFY(FWindow->Model().Rounded().FSolved);
    // At order 2 the constants sit in column 3 of the matrix, which at order 3 belongs to X3.
    // Growing must therefore move them to column 4; otherwise 3 and 5 would turn up as
    // coefficients of X3.
    SetOrder(3);
    QVERIFY(!FWindow->Model().Rounded().FSolved);
    QCOMPARE(ShownTexts(Grid("GridInverse"), 3, true), QStringList(9, QString()));
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(1).Text, QString());
    // The constants stay constants; the new column X3 starts at 0.
    QCOMPARE(Grid("GridInpMatrix")->Cells(3, 1), QStringLiteral(" 0"));
    QCOMPARE(Grid("GridInpVector")->Cells(1, 1), QStringLiteral(" 3"));
    QCOMPARE(Grid("GridInpVector")->Cells(1, 2), QStringLiteral(" 5"));
    QCOMPARE(Grid("GridInpVector")->Cells(1, 3), QStringLiteral(" 0"));
    QCOMPARE(Grid("GridInpMatrix")->Cells(2, 0), QStringLiteral("* X2 +"));
    QCOMPARE(Grid("GridInpMatrix")->Cells(3, 0), QStringLiteral("* X3"));
    // Grows past the old order and then shrinks below it. X2 becomes the last unknown and loses
    // its plus sign, while X5 keeps the heading it had as the last column of order 5.
    SetOrder(5);
    SetOrder(2);
    QCOMPARE(Grid("GridInpMatrix")->Cells(2, 0), QStringLiteral("* X2"));
    QCOMPARE(Grid("GridInpMatrix")->Cells(5, 0), QStringLiteral("* X5"));
    QCOMPARE(ShownTexts(Grid("GridInpVector"), 2, false), (QStringList{" 3", " 5"}));
    // The same solution as for the first system shows that the coefficients have survived both
    // changes as well.
    Solve();
    QCOMPARE(ShownTexts(Grid("GridSolution"), 2, false), (QStringList{" 0.8", " 1.4"}));
}

// Each row shows -2/3, the first cell of the inverse, and the coefficient 10 in one form. Fixed
// point works with four decimals and gives -0.6667; the exponent form keeps six significant digits
// and gives -6.66667E-01. The digits box changes its caption and its default with the form.
void MainWindowTest::displayControlsReformatEveryNumber_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("inverse");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("digitsCaption");
    QTest::addColumn<int>("digits");
    QTest::newRow("automatic") << 0 << 6 << "-0.666667"
                               << " 10"
                               << "Exponent Digits" << 2;
    QTest::newRow("automatic, precision 1 counts as 2") << 0 << 1 << "-0.67"
                                                        << " 10"
                                                        << "Exponent Digits" << 2;
    QTest::newRow("exponent") << 1 << 6 << "-6.66667E-01"
                              << " 1.00000E+01"
                              << "Exponent Digits" << 2;
    QTest::newRow("fixed point") << 2 << 6 << "-0.6667"
                                 << " 10.0000"
                                 << "Decimal Digits" << 4;
}

void MainWindowTest::displayControlsReformatEveryNumber() {
    QFETCH(int, mode);
    QFETCH(int, precision);
    QFETCH(QString, inverse);
    QFETCH(QString, coefficient);
    QFETCH(QString, digitsCaption);
    QFETCH(int, digits);
    EnterSystem(3, {"1", "2", "3", "4", "5", "6", "7", "8", "10"}, {"6", "15", "25"});
    Solve();
    SelectDisplay(mode);
    Find<SpinEdit>("EditPrecision")->SetValue(precision);
    QCOMPARE(Grid("GridInverse")->Cells(1, 1), inverse);
    QCOMPARE(Grid("GridInpMatrix")->Cells(3, 3), coefficient);
    QCOMPARE(Find<QGroupBox>("GrpDigits")->title(), digitsCaption);
    QCOMPARE(Find<SpinEdit>("EditDigits")->Value(), digits);
    // The determinant is -3 in each row, so the window's own formatting of -3 serves as the
    // expected text here.
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(1).Text, FWindow->FormatValue(-3));
}

void MainWindowTest::digitsBoxReturnsToItsDefault() {
    SelectDisplay(1);
    auto* digits = Find<SpinEdit>("EditDigits");
    digits->SetValue(3);
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 0.00000E+000"));
    // Two clicks leave the hints as they were, but each is a tool bar click, after which the
    // digits box is back at its default of 2.
    QTest::mouseClick(Find<QToolButton>("BtnHints"), Qt::LeftButton);
    QTest::mouseClick(Find<QToolButton>("BtnHints"), Qt::LeftButton);
    QCOMPARE(digits->Value(), 2);
    digits->SetValue(3);
    // A click on the precision group beside its box counts as a display click.
    QTest::mouseClick(Find<QGroupBox>("GrpPrecision"), Qt::LeftButton, {}, QPoint(5, 30));
    QCOMPARE(digits->Value(), 2);
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 0.00000E+00"));
    // Under fixed point the box counts decimals, and its limits change to 0 and 18.
    SelectDisplay(2);
    QCOMPARE(digits->MinValue(), 0);
    QCOMPARE(digits->MaxValue(), 18);
}

void MainWindowTest::separatorGroupSwitchesDisplayAndEntry() {
    // Chosen above a thousand, so that the display shows both separators and a swap of just one of
    // them would be noticed.
    Type("GridInpMatrix", 1, 1, QStringLiteral("1234.5"));
    SelectDisplay(2);
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 1,234.5000"));
    QTest::mouseClick(Find<RadioGroup>("GrpDecSep")->Item(1), Qt::LeftButton);
    QCOMPARE(FWindow->Model().NumberSeparators().Decimal, ',');
    QCOMPARE(FWindow->Model().NumberSeparators().Thousands, '.');
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 1.234,5000"));
    Type("GridInpMatrix", 2, 2, QStringLiteral("0,5"));
    QCOMPARE(FWindow->State().A(2, 2), Extended(0.5));
    // With the comma as decimal separator this text is no number, so the 0.5 stored just before
    // must stay.
    Type("GridInpMatrix", 2, 2, QStringLiteral("0.25"));
    QCOMPARE(FWindow->State().A(2, 2), Extended(0.5));
}

void MainWindowTest::languageSwitchWritesEveryText() {
    EnterSystem(2, {"2", "1", "1", "3"}, {"3", "5"});
    Solve();
    // One file dialog exists before the switch, the other is built after it.
    FWindow->FileOpenDialog();
    QTest::mouseClick(Find<QToolButton>("BtnLngNL"), Qt::LeftButton);
    FWindow->FileSaveDialog();
    QCOMPARE(FWindow->Model().TextLanguage(), Language::Dutch);
    // The mark in front: the typed system is not saved.
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("*Gauss-Jordan matrix eliminatie"));
    QCOMPARE(Find<QPushButton>("BtnSolve")->text(), QStringLiteral("Los op"));
    QCOMPARE(Find<QMenu>("MnuFile")->title(), QStringLiteral("&Bestand"));
    QCOMPARE(Find<QToolButton>("BtnLngNL")->toolTip(), QStringLiteral("Nederlands"));
    QVERIFY(Find<QToolButton>("BtnLngNL")->isChecked());
    QVERIFY(!Find<QToolButton>("BtnLngUS")->isChecked());
    QVERIFY(Find<QAction>("MnuOptLngNL")->isChecked());
    // Choosing the language also chooses its separator: item 1 is the comma, and the solution
    // further down already reads " 0,8".
    QCOMPARE(Find<RadioGroup>("GrpDecSep")->ItemIndex(), 1);
    QCOMPARE(Find<RadioGroup>("GrpDecSep")->Item(1)->text(), QStringLiteral("Komma"));
    QCOMPARE(Find<RadioGroup>("GrpNumDisplay")->Item(2)->text(), QStringLiteral("Vaste komma"));
    QCOMPARE(Find<QGroupBox>("GrpInpVector")->title(), QStringLiteral("Konstanten"));
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelFileLabel).Text,
             QStringLiteral("Bestand:"));
    QCOMPARE(ShownTexts(Grid("GridSolution"), 2, false), (QStringList{" 0,8", " 1,4"}));
    auto* open = Find<QFileDialog>("DlgFileOpen");
    QCOMPARE(open->windowTitle(), QStringLiteral("Openen"));
    QCOMPARE(open->nameFilters(), (QStringList{"data bestanden (*.dat)", "alle bestanden (*.*)"}));
    QCOMPARE(Find<QFileDialog>("DlgFileSave")->windowTitle(), QStringLiteral("Opslaan als"));
    QCOMPARE(Find<QFileDialog>("DlgFileSave")->defaultSuffix(), QStringLiteral("dat"));

    // Every menu item speaks the new language at once, before any menu drops down.
    const std::pair<const char*, const char*> items[] = {{"MnuFileSave", "Op&slaan"},
                                                         {"MnuOptFont", "&Font"},
                                                         {"MnuOptLngUS", "&Engels"},
                                                         {"MnuHelpAbout", "&Info..."},
                                                         {"MnuOptToolBar", "&Knoppenbalk"}};
    for (const auto& [name, caption] : items) {
        QCOMPARE(Find<QAction>(name)->text(), QString::fromLatin1(caption));
    }
    QCOMPARE(Find<QMenu>("MnuOptLanguage")->title(), QStringLiteral("&Taal"));

    // The unsaved-work question (answered with Discard: New happens) and the
    // messages speak the new language, under its title.
    Find<QAction>("MnuFileNew")->trigger();
    QCOMPARE(FWindow->State().A(1, 1), Extended(0));
    // New has set the coefficients to zero, so a 1 in the constants column turns the first
    // equation into 0 = 1. The column is worked out from the current order, because the constants
    // follow the last unknown.
    FWindow->Model().SetEntry(1, FWindow->State().FRowCount + 1, QStringLiteral("1"));
    Solve();
    QCOMPARE(FBoxes->Texts(), (QStringList{QStringLiteral("Wijzigingen opslaan?"),
                                           QStringLiteral("Niet oplosbaar: R1 geeft 0 = 1")}));
    for (const ShownDialog& box : FBoxes->Seen())
        QCOMPARE(box.Title, QStringLiteral("Gauss-Jordan matrix eliminatie"));
}

void MainWindowTest::languageButtonBringsItsSeparatorBack() {
    // The comma is chosen by hand while the language stays English, so the separator and the
    // language no longer match.
    QTest::mouseClick(Find<RadioGroup>("GrpDecSep")->Item(1), Qt::LeftButton);
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 0"));
    Type("GridInpMatrix", 1, 1, QStringLiteral("2,5"));
    SelectDisplay(1);
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 2,50000E+00"));
    // The button changes no state, since English is already chosen, but the click must still run
    // its command and bring the point back. The stored 2.5 is the same before and after; its
    // display changes.
    QTest::mouseClick(Find<QToolButton>("BtnLngUS"), Qt::LeftButton); // already down
    QVERIFY(Find<QToolButton>("BtnLngUS")->isChecked());
    QCOMPARE(Find<RadioGroup>("GrpDecSep")->ItemIndex(), 0);
    QCOMPARE(Grid("GridInpMatrix")->Cells(1, 1), QStringLiteral(" 2.50000E+00"));
}

void MainWindowTest::shortcutKeysRunTheirCommands() {
    QTest::mouseClick(Find<QToolButton>("BtnLngNL"), Qt::LeftButton);
    auto* save = Find<QAction>("MnuFileSave");
    QCOMPARE(save->text(), QStringLiteral("Op&slaan"));
    // Without a file name F2 finds its command disabled: nothing happens.
    QVERIFY(!save->isEnabled());
    QTest::keyClick(FWindow.get(), Qt::Key_F2);
    // Gives a box that F2 might have raised the chance to appear before the next line checks that
    // none did.
    QApplication::processEvents();
    QVERIFY(FBoxes->Seen().empty());
    QCOMPARE(save->shortcut(), QKeySequence(Qt::Key_F2));

    QTest::keyClick(FWindow.get(), Qt::Key_F1);
    QCOMPARE(FBoxes->Seen().size(), 1);
    // The title reads "About" under the Dutch texts too, while the menu item is translated.
    QCOMPARE(FBoxes->Seen().front().Title, QStringLiteral("About"));
    QCOMPARE(Find<QAction>("MnuHelpAbout")->text(), QStringLiteral("&Info..."));
    // The closed box stays the platform's active window until the window
    // asks for itself; the window counts itself active before it is.
    FWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FWindow.get());

    QTest::keyClick(FWindow.get(), Qt::Key_X, Qt::AltModifier);
    // Closing hides the window but does not destroy it, so it can still be asked here.
    QVERIFY(!FWindow->isVisible());
}

// The pictures belong to the tool bar; the menus show captions and keys only.
void MainWindowTest::menusShowNoPictures() {
    int items = 0;
    // The search also finds submenus, so their items are checked in their own turn. That is why
    // the entry that merely opens a submenu can be skipped below.
    for (const QMenu* menu : FWindow->menuBar()->findChildren<QMenu*>()) {
        for (const QAction* item : menu->actions()) {
            if (!item->isSeparator() && !item->menu()) {
                ++items;
                QVERIFY2(!item->isIconVisibleInMenu(), qPrintable(item->objectName()));
            }
        }
    }
    // Guards against a test that passes because it found no items to look at.
    QVERIFY(items > 10);
}

void MainWindowTest::standardKeysBesideTheProgramsOwn_data() {
    QTest::addColumn<QByteArray>("action");
    // Empty where the program has no key of its own; the standard key is then the one the menu
    // shows.
    QTest::addColumn<QKeySequence>("own");
    QTest::addColumn<QKeySequence>("standard");
    QTest::newRow("New") << QByteArray("MnuFileNew") << QKeySequence() << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Open") << QByteArray("MnuFileOpen") << QKeySequence(Qt::Key_F3)
                          << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Save") << QByteArray("MnuFileSave") << QKeySequence(Qt::Key_F2)
                          << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Save As") << QByteArray("MnuFileSaveAs") << QKeySequence()
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Exit") << QByteArray("MnuFileExit") << QKeySequence(Qt::ALT | Qt::Key_X)
                          << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

// The menu shows the program's own key where it has one; the desktop's
// standard key works as well.
void MainWindowTest::standardKeysBesideTheProgramsOwn() {
    QFETCH(QByteArray, action);
    QFETCH(QKeySequence, own);
    QFETCH(QKeySequence, standard);
    auto* command = Find<QAction>(action.constData());
    // shortcut() returns the first key of the list, which is the one a menu displays, so this
    // checks the order of the keys and the next line that the standard one is present.
    QCOMPARE(command->shortcut(), own.isEmpty() ? standard : own);
    QVERIFY(command->shortcuts().contains(standard));
    // Exit and New are also run by their standard key. For the other commands the test stops at
    // the list of keys.
    if (action == "MnuFileExit") {
        QTest::keySequence(FWindow.get(), standard);
        QVERIFY(!FWindow->isVisible());
    } else if (action == "MnuFileNew") {
        // Nothing unsaved, so New runs without a question.
        QSignalSpy ran(command, &QAction::triggered);
        QTest::keySequence(FWindow.get(), standard);
        QCOMPARE(ran.count(), 1);
        QVERIFY(FBoxes->Seen().empty());
    }
}

void MainWindowTest::enterPressesSolve_data() {
    // Key and modifiers travel as plain integers and are cast back to the Qt types where the key
    // is sent. The rows cover input cells with an editor, a result grid without one, number boxes
    // and the button itself.
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<int>("modifiers");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("ReturnInACoefficientCell") << int(Qt::Key_Return) << QByteArray("GridInpMatrix") << none;
    QTest::newRow("KeypadEnterInAConstantCell") << int(Qt::Key_Enter) << QByteArray("GridInpVector") << none;
    QTest::newRow("ReturnInThePrecisionBox") << int(Qt::Key_Return) << QByteArray("EditPrecision") << none;
    QTest::newRow("ReturnInTheInverseGrid") << int(Qt::Key_Return) << QByteArray("GridInverse") << none;
    QTest::newRow("CtrlReturnInACoefficientCell")
        << int(Qt::Key_Return) << QByteArray("GridInpMatrix") << ctrl;
    QTest::newRow("CtrlEnterInTheRowCountBox") << int(Qt::Key_Enter) << QByteArray("EditRowCount") << ctrl;
    QTest::newRow("CtrlReturnOnTheSolveButton") << int(Qt::Key_Return) << QByteArray("BtnSolve") << ctrl;
}

// Solve is the window's default button, so Enter (or Ctrl+Enter) solves
// wherever the user types.
void MainWindowTest::enterPressesSolve() {
    QFETCH(int, key);
    QFETCH(QByteArray, focus);
    QFETCH(int, modifiers);
    EnterSystem(2, {"2", "1", "1", "3"}, {"3", "5"});
    FWindow->activateWindow();
    // Focus can be given reliably only in an active window, so the test waits for that before it
    // picks a target.
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    QWidget* target = Find<QWidget>(focus.constData());
    // In an input grid the keys go to the editor lying over the cell. GridInverse has none, so
    // there the grid itself receives the key.
    if (auto* grid = qobject_cast<StringGrid*>(target); grid && grid->Editor()) {
        target = grid->Editor();
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(FWindow->Model().Rounded().FSolved);
    QCOMPARE(Grid("GridSolution")->Cells(1, 1), QStringLiteral(" 0.8"));
    QVERIFY(FBoxes->Seen().empty());
}

void MainWindowTest::toolBarAndHintsFollowTheirSwitches() {
    auto* exitButton = Find<QToolButton>("BtnExit");
    // The help event is sent by hand, which spares the test the hover time before a hint appears.
    QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), exitButton->mapToGlobal(QPoint(5, 5)));
    QToolTip::hideText();
    QApplication::sendEvent(exitButton, &ask);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Exit"));
    QToolTip::hideText();
    // Qt takes a hint down after a short delay, so the test waits for it. A hint still showing
    // would spoil the check with hints switched off below.
    QTRY_VERIFY(!QToolTip::isVisible());

    Find<QAction>("MnuOptHints")->trigger();
    QVERIFY(!FWindow->ShowHint());
    QVERIFY(!Find<QToolButton>("BtnHints")->isChecked());
    QApplication::sendEvent(exitButton, &ask);
    QVERIFY(!QToolTip::isVisible());

    auto* hints = Find<QAction>("MnuOptHints");
    Find<QAction>("MnuOptToolBar")->trigger();
    QVERIFY(Find<QWidget>("ToolBar")->isHidden());
    QVERIFY(!hints->isEnabled());
    QVERIFY(!hints->isChecked());
    Find<QAction>("MnuOptToolBar")->trigger();
    QVERIFY(hints->isEnabled());
    // Showing the tool bar again gives the item back but does not switch the hints on: they were
    // off before the bar was hidden and stay off.
    QVERIFY(!hints->isChecked());
    QVERIFY(Find<QAction>("MnuOptToolBar")->isChecked());
}

void MainWindowTest::fontDialogGivesTheGridsItsChoice_data() {
    QTest::addColumn<bool>("apply");
    QTest::addColumn<bool>("confirm");
    // The new font and colour must stay if either Apply or OK was pressed: changed is apply or
    // confirm in each row.
    QTest::addColumn<bool>("changed");
    QTest::newRow("OkTakesFontAndColour") << false << true << true;
    QTest::newRow("ApplyThenCancelKeepsWhatWasApplied") << true << false << true;
    QTest::newRow("CancelAloneChangesNothing") << false << false << false;
    QTest::newRow("ApplyThenOk") << true << true << true;
}

void MainWindowTest::fontDialogGivesTheGridsItsChoice() {
    QFETCH(bool, apply);
    QFETCH(bool, confirm);
    QFETCH(bool, changed);
    // Kept for the row in which nothing may change.
    const QFont before = Grid("GridInverse")->font();
    const QColor beforeColor = FWindow->GridColor();
    // The dialog offers only installed families and their own styles; its
    // sizes are points.
    QFont chosen;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::styles(family).contains(QStringLiteral("Bold"))) {
            chosen = QFont(family, 20, QFont::Bold);
            break;
        }
    }
    // Stops here when no installed family offers a bold style, since chosen would then still be
    // the default font and the later checks would mean nothing.
    QVERIFY(chosen.bold());
    const QColor red(255, 0, 0);

    // Scripted, or the window's answerer would accept the font dialog unseen.
    FBoxes->Then([&](QDialog* dialog) {
        auto* fonts = qobject_cast<GridFontDialog*>(dialog);
        QVERIFY(fonts);
        fonts->setCurrentFont(chosen);
        fonts->SetColor(red);
        if (apply) {
            fonts->findChild<QPushButton*>(QStringLiteral("ApplyButton"))->click();
            // Applied while the dialog stays open.
            QCOMPARE(Grid("GridInpMatrix")->font().bold(), true);
        }
        confirm ? fonts->accept() : fonts->reject();
    });
    Find<QAction>("MnuOptFont")->trigger();
    // Confirms that the scripted step has really run; without it the Cancel row could pass
    // although no font dialog had ever opened.
    QVERIFY(FBoxes->Done());

    for (const char* name : {"GridInpMatrix", "GridInpVector", "GridInverse", "GridSolution"}) {
        QCOMPARE(Grid(name)->font().bold(), changed);
        QCOMPARE(Grid(name)->font().family(), changed ? chosen.family() : before.family());
    }
    QCOMPARE(FWindow->GridColor(), changed ? red : beforeColor);
    // The refill that follows starts a sizing pass: rows take the new height.
    WaitForSizing();
    if (changed) {
        // A row is as high as the line height of the font plus 4 pixels. The minimum of 19 pixels
        // used in sizingPassFitsSharedColumnsAndPanels() plays no part at this font size.
        QCOMPARE(Grid("GridInpMatrix")->RowHeight(1),
                 QFontMetrics(Grid("GridInpMatrix")->font()).height() + 4);
    }
}

void MainWindowTest::sizingPassFitsSharedColumnsAndPanels() {
    EnterSystem(3, {"1", "2", "3", "4", "5", "6", "7", "8", "10"}, {"6", "15", "25"});
    Solve();
    SelectDisplay(1);
    WaitForSizing();
    const StringGrid* matrix = Grid("GridInpMatrix");
    const StringGrid* inverse = Grid("GridInverse");
    const QFontMetrics metrics(inverse->font());
    // The inverse of this system holds -2/3, shown in 12 characters. The other columns hold texts
    // of the same length, such as -1.33333E+00. The matrix and the inverse share one width per
    // column, so the longer text in the one also widens the other.
    const int expected = metrics.horizontalAdvance(QStringLiteral("-6.66667E-01")) + 10;
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(matrix->ColWidth(c), expected);
        QCOMPARE(inverse->ColWidth(c), expected);
    }
    QCOMPARE(matrix->ColWidth(0), inverse->ColWidth(0));
    QCOMPARE(Grid("GridInpVector")->ColWidth(1), Grid("GridSolution")->ColWidth(1));
    QCOMPARE(Grid("GridInpVector")->ColWidth(0), Grid("GridSolution")->ColWidth(0));
    // Heading and number rows get the same height, at least 19 pixels: a line height of 14 would
    // give 18 and be raised to 19, while 17 gives 21.
    const int height = std::max(19, metrics.height() + 4);
    for (const char* name : {"GridInpMatrix", "GridInpVector", "GridInverse", "GridSolution"}) {
        QCOMPARE(Grid(name)->RowHeight(0), height);
        QCOMPARE(Grid(name)->RowHeight(3), height);
    }
    const auto* status = Find<StatusPanels>("StatusBar");
    const QFontMetrics statusMetrics(status->font());
    QCOMPARE(status->Panels(0).Width, std::max(50, statusMetrics.horizontalAdvance("Determinant:") + 10));
    // After a solved system both condition panels must hold text; their width follows that text by
    // the same rule as the label above.
    for (const int panel : {TMainWindow::PanelConditionLabel, TMainWindow::PanelCondition}) {
        const QString& text = status->Panels(panel).Text;
        QVERIFY(!text.isEmpty());
        QCOMPARE(status->Panels(panel).Width, std::max(50, statusMetrics.horizontalAdvance(text) + 10));
    }
    // No file has been named, so the panel has no text to fit and keeps the minimum width.
    QCOMPARE(status->Panels(TMainWindow::PanelFileName).Width, 50);
    QCOMPARE(status->height(), std::max(19, statusMetrics.height() + 6));
}

void MainWindowTest::newColumnsWaitForTheIdleMoment() {
    // Read before the order changes, as the width the new columns are expected to reach once they
    // have been fitted.
    const int fitted = Grid("GridInpMatrix")->ColWidth(1);
    SetOrder(10);
    // The new cells are usable at once with the default sizes. Measuring is put off, and this flag
    // says that a sizing pass is still due.
    QVERIFY(FWindow->SizesStale());
    QCOMPARE(Grid("GridInpMatrix")->ColWidth(10), StringGrid::DefaultColWidth);
    QCOMPARE(Grid("GridInpMatrix")->RowHeight(10), StringGrid::DefaultRowHeight);
    WaitForSizing();
    QCOMPARE(Grid("GridInpMatrix")->ColWidth(10), fitted);
    QCOMPARE(Grid("GridInverse")->ColWidth(10), fitted);
}

void MainWindowTest::layoutLimitsHoldThePanelBounds() {
    FWindow->resize(300, 200);
    QTRY_COMPARE(FWindow->frameGeometry().size(), QSize(600, 388));
    auto* input = Find<QWidget>("PnlInput");
    auto* data = Find<QWidget>("PnlData");
    QApplication::processEvents();
    const int upper = data->height() - 5 - 144;
    // True when the height lies between 144 and upper. Where the window is too low for both
    // limits, upper wins: with upper = 140 the panel must be exactly 140 high.
    QCOMPARE(input->minimumHeight(), std::min(std::max(144, input->minimumHeight()), upper));
    QCOMPARE(Find<QWidget>("GrpInpVector")->minimumWidth(), Find<QWidget>("GrpSolution")->minimumWidth());

    FWindow->resize(1000, 700);
    QApplication::processEvents();
    auto* splitter = Find<PaneSplitter>("HSplitter");
    // 110 is within MinSize but below the panel bound.
    Drag(splitter, QPoint(10, 2), QPoint(10, 2 + 110 - input->minimumHeight()));
    QCOMPARE(input->minimumHeight(), 144);
    // The panel stands at its limit of 144 after the drag before, so 60 pixels more make 204.
    Drag(splitter, QPoint(10, 2), QPoint(10, 2 + 60));
    QCOMPARE(input->minimumHeight(), 204);
}

// A maximised window given back its normal size shows the panes in the
// proportions they had, also those the user dragged while it was maximised.
void MainWindowTest::panesKeepTheirSharesWhenMaximisedAndBack() {
    auto* input = Find<QWidget>("PnlInput");
    auto* data = Find<QWidget>("PnlData");
    auto* vector = Find<QWidget>("GrpInpVector");
    // The shares are worked out anew on each call, because the sizes go on changing while the
    // layout settles.
    const auto inputShare = [&] { return double(input->height()) / data->height(); };
    const auto vectorShare = [&] { return double(vector->width()) / input->width(); };
    const QSize normal = data->size();
    const double inputBefore = inputShare();
    const double vectorBefore = vectorShare();

    FWindow->setWindowState(Qt::WindowMaximized);
    // Waits until the window has clearly grown; comparing the shares earlier would compare the old
    // layout with itself.
    QTRY_VERIFY(data->height() > normal.height() + 100);
    QTRY_VERIFY(std::abs(inputShare() - inputBefore) < 0.01);
    QVERIFY(std::abs(vectorShare() - vectorBefore) < 0.01);

    // Taller, but not so tall that the normal size's bounds would cut it.
    const int taller = static_cast<int>(0.07 * data->height());
    Drag(Find<PaneSplitter>("HSplitter"), QPoint(10, 2), QPoint(10, 2 + taller));
    QTRY_VERIFY(inputShare() > inputBefore + 0.05);
    // The share the user has dragged to, not the one from before, is what must survive the return
    // to normal size.
    const double dragged = inputShare();
    FWindow->setWindowState(Qt::WindowNoState);
    // The status line may settle a pixel or two differently.
    QTRY_VERIFY(std::abs(data->height() - normal.height()) <= 4 && data->width() == normal.width());
    QTRY_VERIFY(std::abs(inputShare() - dragged) < 0.01);
    QVERIFY(std::abs(vectorShare() - vectorBefore) < 0.01);
}

void MainWindowTest::splittersKeepTheRightHandGroupsEqual() {
    auto* vector = Find<QWidget>("GrpInpVector");
    auto* solution = Find<QWidget>("GrpSolution");
    auto* inp = Find<PaneSplitter>("InpSplitter");
    // The group lies to the right of the splitter, so a move of 30 pixels to the right makes it
    // narrower. The group in the other row must take the same width.
    Drag(inp, QPoint(1, 10), QPoint(1 + 30, 10));
    QCOMPARE(vector->minimumWidth(), 130);
    QCOMPARE(solution->minimumWidth(), 130);
    auto* out = Find<PaneSplitter>("OutSplitter");
    // To the left by 50 pixels: 130 + 50 = 180, this time dragged in the lower row and followed by
    // the upper one.
    Drag(out, QPoint(1, 10), QPoint(1 - 50, 10));
    QCOMPARE(solution->minimumWidth(), 180);
    QCOMPARE(vector->minimumWidth(), 180);
    // Below MinSize the splitter stops.
    Drag(inp, QPoint(1, 10), QPoint(1 + 500, 10));
    QCOMPARE(vector->minimumWidth(), 120);
}

// Each typed value lies outside the range of its box, so that the box has something to correct
// when it loses the focus. A value within the range would not bring up the case.
void MainWindowTest::destroyedWhileABoxHoldsATypedValue_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("row count above its range") << QByteArray("EditRowCount") << "30";
    QTest::newRow("precision below its range") << QByteArray("EditPrecision") << "0";
    QTest::newRow("digits above their range") << QByteArray("EditDigits") << "9";
}

// The box clamps its value as it loses the focus while the window goes; no
// handler may run on the half-destroyed window (the sanitizer runs catch any
// that does).
void MainWindowTest::destroyedWhileABoxHoldsATypedValue() {
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    auto* spin = Find<SpinEdit>(box.constData());
    QLineEdit* text = spin->findChild<QLineEdit*>();
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    text->selectAll();
    QTest::keyClicks(text, typed);
    // The box still shows the value as typed, not yet clamped; the correction is left for the
    // moment the window is destroyed.
    QCOMPARE(spin->Text(), typed);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(spin));
    // QPointer turns null when its widget is destroyed, which proves below that the box went with
    // the window.
    QPointer<QWidget> watched(spin);
    FWindow.reset();
    QVERIFY(watched.isNull());
    QVERIFY(FBoxes->Seen().empty());
}

// Supplies main() with the QApplication that the widgets need and runs the slots of the class. The
// include after it brings in the moc output, which is needed because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
