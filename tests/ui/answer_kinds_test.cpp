// The three kinds of answer in the window, in both languages, with exact
// results in the Fraction form: one solution; none, told in a box naming the
// equations that contradict; infinitely many, told without a box, with the
// general solution in the solution pane (x0, then one column per free
// unknown) and its cells copied as any results are.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "session/clipboard_text.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/status_panels.h"
#include "ui/main_window.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace kovrin;
using namespace kovrin::test;

// Each test fills in a system, solves it and reads the results from the window's own grids and
// panels. Message boxes go to FBoxes, whose texts are compared afterwards.
class AnswerKindsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheKind_data();
    void showsTheKind();
    void generalSolutionIsCopied();

private:
    // The 3 x 3 system with the last coefficient and the constants given.
    void SolveOneToNine(const QString& last, const QStringList& constants);
    // Trimmed, so the expected texts need not contain the padding of the panels.
    QString Panel(int panel) const { return Find<StatusPanels>("StatusBar")->Panels(panel).Text.trimmed(); }
    // The solution grid's cells, row by row, trimmed, "|" between rows.
    QStringList SolutionCells() const;
    std::unique_ptr<ModalAnswerer> FBoxes;
};

void AnswerKindsTest::init() {
    // Set up before the window exists. The tests arrange no answers of their own and only read the
    // texts back.
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    ShowInFreshFolder();
    // Chosen before solving, so that the cells show -1/3 and not a decimal.
    QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(DisplayFraction), Qt::LeftButton);
}

void AnswerKindsTest::cleanup() {
    // Undoes init in reverse order: the answerer goes first, then the window with its folder.
    FBoxes.reset();
    TearDownWindow();
}

// Row and column count from 1, and column 4 is the constant of a 3 x 3 system, hence the i - 1
// into the list. The coefficients run from 1 to 9: row 2, column 3 gives 3 x 1 + 3 = 6. Only the
// corner (3, 3) is replaced by last, which decides whether the matrix is singular.
void AnswerKindsTest::SolveOneToNine(const QString& last, const QStringList& constants) {
    Fill(3, [&](int i, int j) {
        if (j == 4) {
            return constants.at(i - 1);
        }
        return i == 3 && j == 3 ? last : QString::number(3 * (i - 1) + j);
    });
    Solve();
}

// Column 0 is left out; row 0 is kept because it holds the column heading, such as "X3". The "|"
// closes each row, so an added or missing column changes the list even when its cells are blank.
QStringList AnswerKindsTest::SolutionCells() const {
    StringGrid* grid = Grid("GridSolution");
    QStringList cells;
    for (int row = 0; row <= 3; ++row) {
        for (int col = 1; col < grid->ColCount(); ++col) {
            cells << grid->Cells(col, row).trimmed();
        }
        cells << QStringLiteral("|");
    }
    return cells;
}

// With 10 in the corner the determinant is 2 + 4 - 9 = -3 and the solution is 1, 1, 1. With 9 it
// is 0, because R1 - 2 R2 + R3 cancels the coefficients. The constants then decide: 1 - 4 + 3 = 0
// leaves infinitely many solutions, while 1 - 4 + 4 = 1 contradicts.
void AnswerKindsTest::showsTheKind_data() {
    QTest::addColumn<bool>("dutch");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("constants");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("solution");
    QTest::addColumn<QString>("inverse");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("determinant");

    const QStringList regular{"6", "15", "25"};
    const QStringList consistent{"1", "2", "3"};
    const QStringList contradicting{"1", "2", "4"};
    const QStringList unique{"", "|", "1", "|", "1", "|", "1", "|"};
    // Reads as x = (-1/3, 2/3, 0) + X3 (1, -2, 1). The first equation confirms it: -1/3 + 4/3 = 1
    // for the first column, and 1 - 4 + 3 = 0 for the second.
    const QStringList general{"", "X3", "|", "-1/3", "1", "|", "2/3", "-2", "|", "0", "1", "|"};
    // Without a solution the grid still has its one column, with blank cells.
    const QStringList empty{"", "|", "", "|", "", "|", "", "|"};
    // The condition number agrees with 25 x 19/3 = 158.3, the largest absolute row sums of the
    // matrix and of its inverse.
    QTest::newRow("one solution") << false << "10" << regular << QStringList() << unique << "Inverse matrix"
                                  << "1.58E+02"
                                  << "Exact results"
                                  << "-3";
    QTest::newRow("een oplossing") << true << "10" << regular << QStringList() << unique << "Inverse matrix"
                                   << "1,58E+02"
                                   << "Exacte resultaten"
                                   << "-3";
    QTest::newRow("infinitely many") << false << "9" << consistent << QStringList() << general
                                     << "Inverse matrix: A has no inverse"
                                     << "A is singular, rank 2"
                                     << "Infinitely many solutions: X3 is free"
                                     << "0";
    QTest::newRow("oneindig veel") << true << "9" << consistent << QStringList() << general
                                   << "Inverse matrix: A heeft geen inverse"
                                   << "A is singulier, rang 2"
                                   << "Oneindig veel oplossingen: X3 is vrij"
                                   << "0";
    QTest::newRow("none") << false << "9" << contradicting
                          << QStringList{"No solution: R1 - 2 R2 + R3 gives 0 = 1"} << empty
                          << "Inverse matrix: A has no inverse"
                          << "A is singular, rank 2"
                          << "No solution"
                          << "0";
    QTest::newRow("geen") << true << "9" << contradicting
                          << QStringList{"Niet oplosbaar: R1 - 2 R2 + R3 geeft 0 = 1"} << empty
                          << "Inverse matrix: A heeft geen inverse"
                          << "A is singulier, rang 2"
                          << "Niet oplosbaar"
                          << "0";
}

void AnswerKindsTest::showsTheKind() {
    QFETCH(bool, dutch);
    QFETCH(QString, last);
    QFETCH(QStringList, constants);
    // English rows need no command, as a window without a settings file starts in English.
    if (dutch) {
        Run("MnuOptLngNL");
    }
    SolveOneToNine(last, constants);
    // Compares the whole list, so an unexpected box fails the row just as a missing one does.
    QTEST(FBoxes->Texts(), "messages");
    QTEST(SolutionCells(), "solution");
    QTEST(Find<QGroupBox>("GrpInverse")->title(), "inverse");
    QTEST(Panel(TMainWindow::PanelCondition), "condition");
    QTEST(Panel(TMainWindow::PanelSource), "source");
    QTEST(Panel(TMainWindow::PanelDeterminant), "determinant");
}

void AnswerKindsTest::generalSolutionIsCopied() {
    SolveOneToNine(QStringLiteral("9"), {"1", "2", "3"});
    StringGrid* solution = Grid("GridSolution");
    solution->setFocus();
    // Selecting everything takes in the value cells only: the "X3" heading is not in the copied
    // text.
    QTest::keyClick(solution, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(solution, Qt::Key_C, Qt::ControlModifier);
    // Shown as fractions, but a spreadsheet would take "2/3" for a date: it
    // gets decimals, another KOVRIN window the exact values.
    const QString decimals = QStringLiteral("-0.333333\t1\n0.666667\t-2\n0\t1\n");
    const QString fractions = QStringLiteral("-1/3\t1\n2/3\t-2\n0\t1\n");
    // The clipboard owns this object, so it is read completely before the next command replaces
    // the contents.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), decimals);
    QVERIFY(data->html().contains(QStringLiteral("<td>0.666667</td>")));
    QCOMPARE(QString::fromUtf8(data->data(QString::fromLatin1(ExactValuesMime))), fractions);
    Run("MnuEditCopyFractions");
    QCOMPARE(QGuiApplication::clipboard()->text(), fractions);
    // visualRect gives viewport coordinates, so the menu is opened on the viewport and not on the
    // grid. The copy still covers all six cells.
    const QPoint first = solution->visualRect(solution->model()->index(0, 0)).center();
    PickFromMenu(solution->viewport(), first, QStringLiteral("Copy with full precision"));
    // Here 18 significant digits are expected, with 2/3 rounded up in the last one.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("-3.33333333333333333E-01\t1.00000000000000000E+00\n"
                            "6.66666666666666667E-01\t-2.00000000000000000E+00\n"
                            "0.00000000000000000E+00\t1.00000000000000000E+00\n"));
    // Solving a regular system brings the one column back.
    SolveOneToNine(QStringLiteral("10"), {"6", "15", "25"});
    // Column 0 plus one solution column; the general solution had one more for X3.
    QCOMPARE(solution->ColCount(), 2);
    QCOMPARE(Find<QGroupBox>("GrpInverse")->title(), QStringLiteral("Inverse matrix"));
}

QTEST_MAIN(AnswerKindsTest)
#include "answer_kinds_test.moc"
