// The Steps window: opened from View > Steps (F4), following each Solve and
// the language, large systems without delay, copying in three forms, saving
// and printing, and its own section of the settings file.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "core/step_texts.h"
#include "ui/adapters/steps_model.h"
#include "ui/main_window.h"
#include "ui/printing/print_module.h"
#include "ui/steps_window.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>
#include <stop_token>

using namespace kovrin;
using namespace kovrin::test;

// Drives a real main window and its Steps window from the outside. A test enters a system in the
// Session, solves it, opens the Steps window with F4 and reads the texts back from the table's
// model. Small systems can be read at once; large ones are computed on a worker thread, so a test
// waits until Computing() is false before it reads them. Dialogs are modal and would block the
// run, so FBoxes answers them, and a test with its own script drops FBoxes first. Window, folder
// and answerer are made anew for each slot by init and cleanup.
class StepsWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f4OpensTheWindowOnTheSolvedSystem();
    void opensBesideTheMainWindowOnTheScreen();
    void besidePlace_data();
    void besidePlace();
    void followsEverySolveAndTheLanguage();
    void withoutAnEliminationSaysHowToGetOne();
    void followsTheFractionFormAndTheExactSwitch();
    void singularSystemsEndWithTheAnswerInWords();
    void orderTwentyFiveScrollsToTheLastStepWhileTheLoopRuns();
    void stepsOfAnEarlierSystemAreDropped();
    void aNewFormMakesNoNewComputation();
    void aNewerSystemStopsTheComputationUnderWay();
    void copiesTextHtmlAndLatex();
    void savesHtmlOrLatexByTheChosenKind();
    void saveStepsStartsBesideTheDataFile();
    void printsToPdfWithoutAPrinter();
    void printCommandOpensQtsPrintDialog();
    void printingWithoutItsModuleSaysWhy_data();
    void printingWithoutItsModuleSaysWhy();
    void printingTakesTheFirstModuleFound();
    void keepsItsPlaceAndOptionsInItsOwnSection();
    void aSettingsFileNeverShowsTheSectionUnasked();

private:
    void EnterTextbook();
    void EnterIntegers(int order);
    // The text of row 1, column 4 after the last step: x1 = 7/3 for the textbook system.
    QString FirstUnknown() {
        // The outer Steps() is the window, the inner one its elimination. Step 0 is the start, so
        // StepCount() names the last step. Column 4 is the right-hand side only with three
        // unknowns.
        const auto steps = Steps().Steps();
        return QString::fromStdString(steps->Cell(steps->StepCount(), 1, 4));
    }
    void Solve() { FWindow->Model().Solve(); }
    StepsWindow& Steps() { return FWindow->Steps(); }
    QAbstractItemModel& Table() { return *Steps().Table()->model(); }
    QString CellText(int row, int col) { return Table().index(row, col).data().toString(); }
    void OpenWithF4();
    // The standing answerer for dialogs a test does not expect to steer; it must be gone before a
    // test installs a script of its own.
    std::unique_ptr<ModalAnswerer> FBoxes;
};

void StepsWindowTest::init() {
    MakeFolder();
    // Set up before the window is shown, so that a box raised during the start already finds its
    // answer.
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    ShowWindow(Setup());
}

void StepsWindowTest::cleanup() {
    // The window goes first, while FBoxes can still answer a question asked on closing. Either may
    // already be gone when a test has reset it; resetting an empty pointer does nothing.
    TearDownWindow();
    FBoxes.reset();
}

// A zero first pivot: rows 1 and 2 are exchanged first.
void StepsWindowTest::EnterTextbook() {
    Session& session = FWindow->Model();
    session.SetOrder(3);
    // The solution is x1 = 7/3, x2 = -2/3, x3 = 13/3. The last column is the right-hand side.
    const char* cells[3][4] = {{"0", "2", "1", "3"}, {"1", "1", "1", "6"}, {"2", "1", "0", "4"}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            QVERIFY(session.SetEntry(i, j, QString::fromLatin1(cells[i - 1][j - 1])));
        }
    }
}

void StepsWindowTest::EnterIntegers(int order) {
    Session& session = FWindow->Model();
    session.SetOrder(order);
    // The order is the seed, so a run can be repeated. The standard fixes the generator's numbers
    // but not how the distribution maps them, so tests must not count on particular entries.
    std::mt19937 generator(static_cast<unsigned>(order));
    std::uniform_int_distribution<int> value(-9, 9);
    for (int i = 1; i <= order; ++i) {
        for (int j = 1; j <= order + 1; ++j) {
            QVERIFY(session.SetEntry(i, j, QString::number(value(generator))));
        }
    }
}

void StepsWindowTest::OpenWithF4() {
    // The key goes to the main window, whose shortcut opens the other one. On return the window is
    // visible, but a large system may still be computing.
    QTest::keyClick(FWindow.get(), Qt::Key_F4);
    QTRY_VERIFY(Steps().isVisible());
}

void StepsWindowTest::f4OpensTheWindowOnTheSolvedSystem() {
    EnterTextbook();
    Solve();
    OpenWithF4();
    QCOMPARE(Steps().windowTitle(), QStringLiteral("Steps"));
    // A step takes order + 2 table rows: a line of words, the matrix rows and one row more. With
    // order 3 the start fills rows 0 to 4 and step 1 begins at row 5. Column 0 holds the words,
    // columns 1 to 3 the coefficients and column 4 the right-hand side.
    QCOMPARE(CellText(0, 0), QStringLiteral("Start"));
    QCOMPARE(CellText(1, 2), QStringLiteral("2"));
    // Then the exchange, with the rows it changed marked.
    QCOMPARE(CellText(5, 0), QStringLiteral("R1 \u2194 R2"));
    QCOMPARE(CellText(6, 2), QStringLiteral("1"));
    // The cast is unchecked and holds as long as the view shows the StepsModel directly; a proxy
    // model in between would break it.
    const auto& marks = static_cast<const StepsModel&>(Table());
    // Rows 6 to 8 are the matrix after the exchange. Rows 1 and 2 changed, but the cell at row 6,
    // column 1 is the pivot, and its colour wins over the one for a change. Row 3 took no part and
    // has no background.
    QCOMPARE(Table().index(7, 2).data(Qt::BackgroundRole).value<QColor>(), marks.ChangedColor());
    QCOMPARE(Table().index(6, 1).data(Qt::BackgroundRole).value<QColor>(), marks.PivotColor());
    QVERIFY(!Table().index(8, 2).data(Qt::BackgroundRole).isValid());
    // The tool-bar button and the menu item are the same command.
    QVERIFY(Component<QWidget>(FWindow.get(), "BtnSteps")->isVisible());
    QCOMPARE(Component<QAction>(FWindow.get(), "MnuViewSteps")->shortcut(), QKeySequence(Qt::Key_F4));
}

// At the design sizes the two windows do not fit side by side on a screen
// 1280 pixels wide: the Steps window goes below.
void StepsWindowTest::opensBesideTheMainWindowOnTheScreen() {
    FWindow->move(0, 0);
    // A window system may carry out a move later, so the test waits before it measures from this
    // place.
    QTRY_COMPARE(FWindow->frameGeometry().topLeft(), QPoint(0, 0));
    OpenWithF4();
    const QRect steps = Steps().frameGeometry();
    QVERIFY(!steps.intersects(FWindow->frameGeometry()));
    QVERIFY(FWindow->screen()->availableGeometry().contains(steps));
    // QRect::bottom() is the last row of pixels inside the rectangle, so the first free row is one
    // further.
    QCOMPARE(steps.topLeft(), QPoint(0, FWindow->frameGeometry().bottom() + 1));
    // The default size arrives unshrunk: there was enough room below.
    QCOMPARE(Steps().size(), QSize(StepsSettings{}.Width, StepsSettings{}.Height));
}

void StepsWindowTest::besidePlace_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("place");
    const QRect screen(0, 0, 1280, 1024);
    const QSize steps(300, 300);
    // The right edge lies at 10 + 500 = 510, and 770 pixels remain beyond it for a width of 300.
    QTest::newRow("RightWhereItFits")
        << QRect(10, 20, 500, 400) << steps << screen << QRect(510, 20, 300, 300);
    // Only 10 pixels remain on the right, so the window ends where the main one begins: 900 - 300
    // = 600.
    QTest::newRow("LeftWhenTheRightIsShort")
        << QRect(900, 20, 370, 400) << steps << screen << QRect(600, 20, 300, 300);
    // The left has 100 pixels and the right 180, both too narrow for 300; below, 524 are free. The
    // left edges line up.
    QTest::newRow("BelowWhenNeitherSideHoldsIt")
        << QRect(100, 0, 1000, 500) << steps << screen << QRect(100, 500, 300, 300);
    // Below, 1024 - 1000 leaves 24 pixels; above, the window ends at 600 and so starts at 300.
    QTest::newRow("AboveWhenBelowIsShort")
        << QRect(100, 600, 1000, 400) << steps << screen << QRect(100, 300, 300, 300);
    // The right side is wide enough, but 900 + 300 would pass the bottom at 1024, so the top moves
    // up to 724.
    QTest::newRow("LiftedAboveTheBottom")
        << QRect(10, 900, 300, 100) << steps << screen << QRect(310, 724, 300, 300);
    // No side holds 300 by 300. The room on the right is 280 by 1024, the one below 1280 by 274
    // and larger in area, so the height shrinks to 274, still above the least height of 150.
    QTest::newRow("ShrunkIntoTheLargestRoom")
        << QRect(0, 0, 1000, 750) << steps << screen << QRect(0, 750, 300, 274);
    // On the right 80 pixels remain and below 74, less than the least size of 200 by 150. The
    // window then keeps its full size and covers the main one from its top left corner.
    QTest::newRow("OverItWhenNoRoomHoldsTheLeastSize")
        << QRect(0, 0, 1200, 950) << steps << screen << QRect(0, 0, 300, 300);
    // The area begins at x = 1280 and ends at 3200, so places must be reckoned from its own edges:
    // 1300 + 800 = 2100 leaves room for 500.
    QTest::newRow("OnASecondScreen") << QRect(1300, 100, 800, 600) << QSize(500, 400)
                                     << QRect(1280, 0, 1920, 1080) << QRect(2100, 100, 500, 400);
}

void StepsWindowTest::besidePlace() {
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QRect, place);
    // 200 by 150 is the least size the window may be shrunk to.
    QCOMPARE(WindowPlacement::Beside(main, size, QSize(200, 150), area), place);
}

void StepsWindowTest::followsEverySolveAndTheLanguage() {
    EnterTextbook();
    Solve();
    OpenWithF4();
    QVERIFY(FWindow->Model().SetEntry(1, 1, QStringLiteral("5")));
    // Typing alone changes no step: they belong to the system as solved.
    QCOMPARE(CellText(1, 1), QStringLiteral("0"));
    Solve();
    QCOMPARE(CellText(1, 1), QStringLiteral("5"));
    // The first pivot is no longer zero, so the exchange falls away and step 1 divides the row by
    // 5.
    QCOMPARE(CellText(5, 0), QStringLiteral("R1 \u2190 R1 / 5"));
    // The open window changes its texts at once, with no new Solve.
    FWindow->Model().SwitchLanguage(Language::Dutch);
    QCOMPARE(Steps().windowTitle(), QStringLiteral("Stappen"));
    QCOMPARE(CellText(0, 0), QStringLiteral("Begin"));
    QCOMPARE(Component<QCheckBox>(&Steps(), "ChkIdentity")->text(),
             QStringLiteral("De eenheidskolommen tonen"));
    QCOMPARE(Component<QAction>(FWindow.get(), "MnuViewSteps")->text(), QStringLiteral("&Stappen"));
}

void StepsWindowTest::withoutAnEliminationSaysHowToGetOne() {
    FWindow->Model().SetOrder(4);
    OpenWithF4();
    QCOMPARE(Table().rowCount(), 0);
    QCOMPARE(Component<QLabel>(&Steps(), "LblSteps")->text(),
             QStringLiteral("Solve a system to see its steps"));
    QVERIFY(!Component<QAction>(FWindow.get(), "MnuFileSaveSteps")->isEnabled());
    QVERIFY(!Component<QAction>(FWindow.get(), "MnuFilePrint")->isEnabled());
    // The window stays open and fills by itself; the two commands become available along with the
    // steps.
    Solve();
    QVERIFY(Table().rowCount() > 0);
    QVERIFY(Component<QAction>(FWindow.get(), "MnuFileSaveSteps")->isEnabled());
    QVERIFY(Component<QAction>(FWindow.get(), "MnuFilePrint")->isEnabled());
}

void StepsWindowTest::followsTheFractionFormAndTheExactSwitch() {
    EnterTextbook();
    Solve();
    OpenWithF4();
    // R2 <- R2 / 2 leaves 1/2 and 3/2 in row 2.
    QCOMPARE(CellText(15, 0), QStringLiteral("R2 \u2190 R2 / 2"));
    QCOMPARE(CellText(17, 3), QStringLiteral("0.5"));
    FWindow->Model().SetDisplayMode(DisplayFraction);
    QCOMPARE(CellText(17, 3), QStringLiteral("1/2"));
    QCOMPARE(CellText(17, 4), QStringLiteral("3/2"));
    QVERIFY(Component<QLabel>(&Steps(), "LblSteps")->text().contains(QStringLiteral("exact")));
    // Without exact results the steps are the 80-bit elimination's: rows 1
    // and 3 exchange first (2 is the largest candidate), unlike by hand.
    Component<QAction>(FWindow.get(), "MnuOptExact")->trigger();
    QVERIFY(Component<QLabel>(&Steps(), "LblSteps")->text().contains(QStringLiteral("80-bit")));
    QCOMPARE(CellText(5, 0), QStringLiteral("R1 \u2194 R3"));
}

void StepsWindowTest::singularSystemsEndWithTheAnswerInWords() {
    Session& session = FWindow->Model();
    session.SetOrder(3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The coefficients are 1 to 9 row by row, where row 3 is twice row 2 less row 1. The
            // right-hand sides 1, 2, 3 follow the same rule, so X3 stays free.
            QVERIFY(session.SetEntry(i, j, QString::number(3 * (i - 1) + j)));
        }
        QVERIFY(session.SetEntry(i, 4, QString::number(i)));
    }
    session.SetDisplayMode(DisplayFraction);
    Solve();
    OpenWithF4();
    // The row count is read afresh at each call, since another Solve can change the number of
    // steps.
    const auto lastLine = [this] { return CellText(Table().rowCount() - 1, 0); };
    QCOMPARE(lastLine(), QStringLiteral("X3 is free: X1 = -1/3 + X3, X2 = 2/3 - 2 X3"));
    session.SwitchLanguage(Language::Dutch);
    QCOMPARE(lastLine(), QStringLiteral("X3 is vrij: X1 = -1/3 + X3, X2 = 2/3 - 2 X3"));
    // With 4 in place of 3 the last row no longer agrees: R3 - 7 R1 leaves 0 -6 -12 | -3, and
    // adding 6 times 0 1 2 | 2/3 leaves 0 = 1.
    QVERIFY(session.SetEntry(3, 4, QStringLiteral("4")));
    Solve();
    QCOMPARE(lastLine(), QStringLiteral("Rij 3 luidt 0 = 1: geen oplossing"));
    session.SwitchLanguage(Language::English);
    QCOMPARE(lastLine(), QStringLiteral("Row 3 reads 0 = 1: no solution"));
}

void StepsWindowTest::orderTwentyFiveScrollsToTheLastStepWhileTheLoopRuns() {
    Session& session = FWindow->Model();
    session.SetOrder(25);
    std::mt19937 generator(25);
    std::uniform_int_distribution<int> value(-9, 9);
    for (int i = 1; i <= 25; ++i) {
        for (int j = 1; j <= 26; ++j) {
            QVERIFY(session.SetEntry(i, j, QString::number(value(generator))));
        }
    }
    QVERIFY(session.Solve());
    OpenWithF4();
    // Exact steps this large come from a worker thread while the window says so.
    QVERIFY(Steps().Computing());
    QCOMPARE(Component<QLabel>(&Steps(), "LblSteps")->text(), QStringLiteral("Computing the steps..."));
    QTRY_VERIFY(!Steps().Computing());
    Component<QCheckBox>(&Steps(), "ChkIdentity")->setChecked(true);
    // One column of words, 25 coefficients, the right-hand side and 25 columns of the identity.
    QCOMPARE(Table().columnCount(), 52);
    const auto steps = Steps().Steps();
    // A pivot column takes up to 24 subtractions and a division, 625 for all 25, besides
    // exchanges. Zero factors and pivots of 1 need no step, so a bound is tested and not an exact
    // count.
    QVERIFY(steps->StepCount() > 600);
    QCOMPARE(Table().rowCount(), (steps->StepCount() + 1) * 27);

    // A timer keeps ticking while the view scrolls to the end and paints.
    int ticks = 0;
    QTimer ticker;
    // The lambda holds a reference to ticks, which is declared before the timer and so outlives
    // it.
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // An interval of 0 fires whenever the event loop has nothing else to do, so ticks stand still
    // while something blocks the loop.
    ticker.start(0);
    QTableView* view = Steps().Table();
    view->scrollToBottom();
    const int before = ticks;
    QTRY_VERIFY(ticks > before + 10);
    QTRY_COMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    const int lastRow = Table().rowCount() - 1;
    // The row at the bottom pixel may be the last or the one before it. rowAt gives -1 where there
    // is no row, which fails here too.
    QTRY_VERIFY(view->rowAt(view->viewport()->height() - 1) >= lastRow - 1);
    // The last matrix is [I | x | inverse]: a 1 on the diagonal of its last row.
    QCOMPARE(CellText(lastRow - 1, 25), QStringLiteral("1"));
    QCOMPARE(CellText(lastRow - 1, 24), QStringLiteral("0"));
    view->grab(); // paints the cells in view
    QVERIFY(ticks > before);
}

void StepsWindowTest::stepsOfAnEarlierSystemAreDropped() {
    Session& session = FWindow->Model();
    session.SetOrder(20);
    for (int i = 1; i <= 20; ++i) {
        for (int j = 1; j <= 21; ++j) {
            // A 3 on the diagonal and 0 or 1 elsewhere: entry (1, 1) is 3 in the first run and 7
            // in the second, which tells their steps apart.
            QVERIFY(session.SetEntry(i, j, QString::number(i == j ? 3 : (i + j) % 2)));
        }
    }
    session.Solve();
    OpenWithF4();
    QVERIFY(Steps().Computing());
    QVERIFY(session.SetEntry(1, 1, QStringLiteral("7")));
    session.Solve();
    QTRY_VERIFY(!Steps().Computing());
    QApplication::processEvents(); // a finished signal of the first run would come now
    QCOMPARE(CellText(1, 1), QStringLiteral("7"));
    // Order 20 takes 22 table rows a step, so row 22 begins step 1. Steps left over from the first
    // run would divide by 3.
    QCOMPARE(CellText(22, 0), QStringLiteral("R1 \u2190 R1 / 7"));
}

// The elimination is computed once per system and arithmetic; any other
// change of the session only puts new texts over it.
void StepsWindowTest::aNewFormMakesNoNewComputation() {
    Session& session = FWindow->Model();
    EnterTextbook();
    Solve();
    OpenWithF4();
    // Counts are compared with this one, so computations made while the window opened do not
    // matter.
    const int first = Steps().Computations();
    QCOMPARE(FirstUnknown(), QStringLiteral("2.33333"));
    struct Change {
        const char* Name;
        std::function<void()> Make;
        const char* FirstUnknown;
        // Counted from the opening, not from the entry before.
        int Computations; // since the first
    };
    // The order matters, as each change acts on the state the earlier ones left: the comma set
    // third is still there in "2,33" after the exact switch goes off. Switching exact back on
    // counts again, so the earlier exact elimination is not taken up anew.
    const Change changes[] = {
        {"precision", [&] { session.SetPrecision(3); }, "2.33", 0},
        {"digits", [&] { session.SetDigits(4); }, "2.33", 0},
        {"separators", [&] { session.SetDecimalSeparator(','); }, "2,33", 0},
        {"fraction form", [&] { session.SetDisplayMode(DisplayFraction); }, "7/3", 0},
        {"language", [&] { session.SwitchLanguage(Language::Dutch); }, "7/3", 0},
        {"the same system solved again", [&] { Solve(); }, "7/3", 0},
        {"exact switch off", [&] { Component<QAction>(FWindow.get(), "MnuOptExact")->trigger(); },
         "\u2248 2,33", 1},
        {"exact switch on", [&] { Component<QAction>(FWindow.get(), "MnuOptExact")->trigger(); }, "7/3", 2},
        {"a new system",
         [&] {
             // With 6 on the right of row 1, x1 equals x2, and row 3 gives 3 x1 = 4.
             QVERIFY(session.SetEntry(1, 4, QStringLiteral("6")));
             Solve();
         },
         "4/3", 3},
    };
    for (const Change& change : changes) {
        change.Make();
        // Read without waiting: for three rows the new texts must be in place when the change
        // returns. The name tells which entry failed.
        QVERIFY2(FirstUnknown() == QString::fromUtf8(change.FirstUnknown), change.Name);
        QVERIFY2(Steps().Computations() == first + change.Computations, change.Name);
    }
}

void StepsWindowTest::aNewerSystemStopsTheComputationUnderWay() {
    Session& session = FWindow->Model();
    EnterIntegers(25);
    QVERIFY(session.Solve());
    OpenWithF4();
    QVERIFY(Steps().Computing());
    const int first = Steps().Computations();
    // A stop token shares its state with the source, so this copy can still be asked after the
    // worker has been replaced or the window destroyed.
    const std::stop_token older = Steps().WorkerStop();
    // A new form while the steps are computed waits for the same computation.
    session.SetPrecision(3);
    QVERIFY(Steps().Computing());
    QCOMPARE(Steps().Computations(), first);
    QVERIFY(!older.stop_requested());
    // EnterIntegers stays within -9 to 9, so 10 surely makes a new system. Solving an unchanged
    // one would start no computation.
    QVERIFY(session.SetEntry(1, 1, QStringLiteral("10")));
    QVERIFY(session.Solve());
    // The older worker is told to stop before Solve returns, and a single new computation is
    // counted.
    QVERIFY(older.stop_requested());
    QVERIFY(Steps().Computing());
    QCOMPARE(Steps().Computations(), first + 1);
    const std::stop_token newer = Steps().WorkerStop();
    QVERIFY(!newer.stop_requested());
    QTRY_VERIFY(!Steps().Computing());
    QCOMPARE(CellText(1, 1), QStringLiteral("10"));
    // A computation that runs to its end has had no stop request, so a request means it was given
    // up.
    QVERIFY(!newer.stop_requested());
    // One under way when the window goes is stopped too.
    QVERIFY(session.SetEntry(1, 1, QStringLiteral("11")));
    QVERIFY(session.Solve());
    const std::stop_token last = Steps().WorkerStop();
    QVERIFY(Steps().Computing());
    // The Steps window goes with the main window. From here Steps() must not be called, as FWindow
    // is empty; the token taken before is all that is left to ask.
    FWindow.reset();
    QVERIFY(last.stop_requested());
}

void StepsWindowTest::copiesTextHtmlAndLatex() {
    EnterTextbook();
    Solve();
    OpenWithF4();
    QTest::mouseClick(Component<QPushButton>(&Steps(), "BtnCopyText"), Qt::LeftButton);
    QVERIFY(
        QApplication::clipboard()->text().startsWith(QStringLiteral("Gauss-Jordan elimination in exact")));
    // The copied text writes the exchange in plain ASCII, where the table has a single arrow
    // character.
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("R1 <-> R2\n")));
    QTest::mouseClick(Component<QPushButton>(&Steps(), "BtnCopyHtml"), Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    QVERIFY(data->html().contains(QStringLiteral("<table class=\"matrix\">")));
    // The HTML copy carries the plain text as well, for programs that take no HTML. The data
    // belongs to the clipboard and must be read before the next copy replaces it.
    QVERIFY(data->text().contains(QStringLiteral("R1 <-> R2")));
    QTest::mouseClick(Component<QPushButton>(&Steps(), "BtnCopyLatex"), Qt::LeftButton);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\\begin{array}")));
}

void StepsWindowTest::savesHtmlOrLatexByTheChosenKind() {
    FBoxes.reset(); // the script answers the dialogs here
    EnterTextbook();
    Solve();
    {
        ModalAnswerer script;
        // The name has no suffix; the kind of file chosen in the dialog adds it, here .html from
        // the first filter.
        script.ChooseFile(FDir->filePath(QStringLiteral("steps")));
        Component<QAction>(FWindow.get(), "MnuFileSaveSteps")->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.Seen().value(0).Title, QStringLiteral("Save steps as..."));
        QCOMPARE(script.Seen().value(0).Filters,
                 (QStringList{"HTML files (*.html *.htm)", "LaTeX files (*.tex)"}));
    }
    QVERIFY(Contents(FDir->filePath(QStringLiteral("steps.html"))).startsWith("<!DOCTYPE html>"));
    {
        // The block ends the first script before this one begins, so the two do not both wait for
        // a dialog.
        ModalAnswerer script;
        script.Then([this](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            files->selectNameFilter(QStringLiteral("LaTeX files (*.tex)"));
            // selectNameFilter from code does not send the signal a user's choice would, so the
            // test sends it itself. The line edit is found by the name it has in Qt's own dialog;
            // a native dialog has no such child.
            emit files->filterSelected(QStringLiteral("LaTeX files (*.tex)"));
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(FDir->filePath("steps"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Component<QAction>(FWindow.get(), "MnuFileSaveSteps")->trigger();
        QVERIFY(script.Done());
    }
    QVERIFY(Contents(FDir->filePath(QStringLiteral("steps.tex"))).startsWith("\\documentclass{article}"));
    // A folder that does not exist: the user is told, and nothing else happens.
    QVERIFY(!Steps().SaveSteps(FDir->filePath(QStringLiteral("missing/steps.html"))));
}

// The steps of a data file go beside it under its name, in the kind of
// file chosen last.
void StepsWindowTest::saveStepsStartsBesideTheDataFile() {
    FBoxes.reset(); // the script answers the dialogs here
    EnterTextbook();
    QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("data")));
    // The name has two dots on purpose of the check below: just the last suffix gives way, so
    // text.book.dat leads to text.book.html.
    QVERIFY(FWindow->Model().SaveAs(FDir->filePath(QStringLiteral("data/text.book.dat"))));
    Solve();
    ModalAnswerer script;
    script.Cancel();
    script.Then([](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        files->selectNameFilter(QStringLiteral("LaTeX files (*.tex)"));
        emit files->filterSelected(QStringLiteral("LaTeX files (*.tex)"));
        QMetaObject::invokeMethod(dialog, "reject");
    });
    script.Cancel();
    // Three dialogs for three scripted answers, in that order. The second chooses LaTeX and is
    // then rejected, yet the third offers .tex: the kind is remembered when it is chosen, not when
    // a file is saved.
    for (int i = 0; i < 3; ++i) {
        Component<QAction>(FWindow.get(), "MnuFileSaveSteps")->trigger();
    }
    QVERIFY(script.Done());
    const QString folder = QDir(FDir->filePath(QStringLiteral("data"))).absolutePath();
    QCOMPARE(script.Seen().value(0).Directory, folder);
    QCOMPARE(script.Seen().value(0).FileName, QStringLiteral("text.book.html"));
    QCOMPARE(script.Seen().value(2).Directory, folder);
    QCOMPARE(script.Seen().value(2).FileName, QStringLiteral("text.book.tex"));
}

void StepsWindowTest::printsToPdfWithoutAPrinter() {
    EnterTextbook();
    Solve();
    QPrinter printer;
    // With this format and a file name QPrinter writes the file itself, so neither a printer nor a
    // dialog is needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = FDir->filePath(QStringLiteral("steps.pdf"));
    printer.setOutputFileName(pdf);
    Steps().PrintSteps(printer);
    QVERIFY(Contents(pdf).startsWith("%PDF"));
}

void StepsWindowTest::printCommandOpensQtsPrintDialog() {
    FBoxes.reset();
    EnterTextbook();
    Solve();
    ModalAnswerer script;
    bool printDialog = false;
    script.Then([&printDialog](QDialog* dialog) {
        // The dialog is modal, so this runs inside trigger() below and the flag is set by the time
        // it returns.
        printDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        dialog->reject();
    });
    Component<QAction>(FWindow.get(), "MnuFilePrint")->trigger();
    QVERIFY(script.Done());
    QVERIFY(printDialog);
}

void StepsWindowTest::printingWithoutItsModuleSaysWhy_data() {
    QTest::addColumn<QByteArray>("contents");
    // Empty contents mean that no file is written at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a library\n");
}

void StepsWindowTest::printingWithoutItsModuleSaysWhy() {
    QFETCH(QByteArray, contents);
    const QString module = FDir->filePath(QStringLiteral("kovrin_print.so"));
    if (!contents.isEmpty()) {
        QFile file(module);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    PrintModule printing({module});
    bool printed = false;
    // The second attempt makes sure that a failed load is reported again in the same way, with the
    // path in the reason.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const PrintOutcome outcome = printing.Print(nullptr, QStringLiteral("DlgPrint"),
                                                    [&printed](QPagedPaintDevice&) { printed = true; });
        QCOMPARE(outcome.Result, PrintOutcome::Kind::Unavailable);
        QVERIFY2(outcome.Reason.contains(module), qPrintable(outcome.Reason));
    }
    QVERIFY(!printed);
}

void StepsWindowTest::printingTakesTheFirstModuleFound() {
    FBoxes.reset();
    QStringList candidates = PrintModule::DefaultCandidates();
    // A path that does not exist comes first, so the module must be found among the later
    // candidates.
    candidates.prepend(FDir->filePath(QStringLiteral("missing/kovrin_print.so")));
    PrintModule printing(candidates);
    ModalAnswerer script;
    QString name;
    script.Then([&name](QDialog* dialog) {
        name = dialog->objectName();
        dialog->reject();
    });
    const PrintOutcome outcome =
        printing.Print(FWindow.get(), QStringLiteral("DlgPrint"), [](QPagedPaintDevice&) {});
    QVERIFY(script.Done());
    // Cancelled instead of Unavailable shows that a module was loaded and its dialog opened. The
    // dialog bears the object name handed to Print.
    QCOMPARE(outcome.Result, PrintOutcome::Kind::Cancelled);
    QCOMPARE(name, QStringLiteral("DlgPrint"));
}

void StepsWindowTest::keepsItsPlaceAndOptionsInItsOwnSection() {
    EnterTextbook();
    Solve();
    OpenWithF4();
    Component<QCheckBox>(&Steps(), "ChkCompact")->setChecked(true);
    Steps().resize(800, 500);
    QTRY_COMPARE(Steps().width(), 800);
    // Closing writes the settings, so the file can be read on the next line.
    FWindow->close();
    const QByteArray ini = Contents(Ini());
    QVERIFY2(ini.contains("[Steps]"), ini.constData());
    QVERIFY(ini.contains("Compact=1"));
    QVERIFY(ini.contains("Identity=0"));
    // The first window must be gone before the second starts, which then takes its size and
    // options from the saved section.
    FWindow.reset();
    ShowWindow(Setup());
    EnterTextbook();
    Solve();
    OpenWithF4();
    QVERIFY(Component<QCheckBox>(&Steps(), "ChkCompact")->isChecked());
    QCOMPARE(Steps().width(), 800);
    // Compact: the start, then one block per pivot column.
    QCOMPARE(CellText(5, 0), QStringLiteral("R1 \u2194 R2"));
    // In the compact form the words of one pivot column stand together: row 6, the first matrix
    // row in the full form, now holds the second operation on column 1.
    QCOMPARE(CellText(6, 0), QStringLiteral("R3 \u2190 R3 \u2212 2 R1"));
}

void StepsWindowTest::aSettingsFileNeverShowsTheSectionUnasked() {
    // The Steps window was not opened in this run, so closing leaves its section out of the file.
    FWindow->close();
    QVERIFY(!Contents(Ini()).contains("[Steps]"));
}

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
