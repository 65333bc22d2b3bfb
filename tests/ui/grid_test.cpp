// Works the four grids of the real main window as a user does: Tab through
// the window, Escape, paste and copy through the system clipboard, selection,
// scrolling the results, and the marks of refused texts and stale results.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "core/number_text.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/readable_colors.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace kovrin;
using namespace kovrin::test;

// Drives the application's main window with synthetic key and mouse events and compares what the
// grids show, what the model holds and what reaches the clipboard. Each test gets a newly shown
// window, an empty clipboard and a box answerer that records message boxes, so a test can also
// prove that none appeared. Grid positions are written column first and count from 1, the model's
// A(row, column) puts the row first, and item model indexes are row first from 0, so most checks
// convert between them. Input usually goes through the cell editor or the grid's viewport, because
// those widgets receive the real events.
class GridTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row of a
    // data-driven one, so edits, language and focus don't carry over.
    void init();
    void cleanup();

    void tabWalksTheWindowRoundAndBack();
    // A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
    // then runs once per row.
    void tabLeavesAGroupWhoseSelectionACommandChanged_data();
    void tabLeavesAGroupWhoseSelectionACommandChanged();
    void escapeGivesBackTextAndValueOfTheArrival();
    void paste_data();
    void paste();
    void pasteInDutchNamesTheBadValueInDutch();
    void copySelectionsAndWholeGrids();
    void editMenuActsOnTheGridLastFocused();
    void dragAndShiftArrowsSelectARectangle();
    void resultsScrollToTheFarCorner();
    void refusedTextIsMarkedWithTheValueHeld();
    void staleResultsAreMarkedUntilTheNextSolve();
    void cellHintsFollowTheHintsSwitch();

private:
    // Solves the 2 x 2 example: inverse 0.6, -0.2 / -0.2, 0.4, solution 0.8, 1.4, determinant 5.
    void SolveExample();
    // Fills every coefficient and constant of order N with 10 i + j.
    void FillNumbered(int n) {
        // Here j runs to n + 1, the last being the constant: order 3 gives row 2 as 21, 22, 23 and
        // the constant 24. Each value names its own row and column, so a misplaced one shows at
        // once.
        Fill(n, [](int i, int j) { return QString::number(10 * i + j); });
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    // The object name of the focused control: the grid for its editor, the
    // group for a radio item, the number box for its text box.
    static QString FocusName();

    // Lives from init to cleanup. Its list of seen boxes therefore covers one test or one data row
    // only.
    std::unique_ptr<ModalAnswerer> FBoxes;
};

void GridTest::init() {
    // The answerer exists before the window is shown, so a box raised while the window starts
    // already meets it.
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    ShowInFreshFolder();
    // The clipboard outlives the window. Without this, a copy that did nothing could pass on text
    // left by an earlier test.
    QGuiApplication::clipboard()->clear();
}

void GridTest::cleanup() {
    // The window goes first, while the answerer still exists to deal with a box raised on closing.
    TearDownWindow();
    FBoxes.reset();
}

void GridTest::SolveExample() {
    SetOrder(2);
    // Each row holds two coefficients and the constant: 2x + y = 3 and x + 3y = 5. The determinant
    // is 2 * 3 - 1 * 1 = 5, so x = (9 - 5) / 5 = 0.8 and y = (10 - 3) / 5 = 1.4.
    const char* const texts[2][3] = {{"2", "1", "3"}, {"1", "3", "5"}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            QVERIFY(FWindow->Model().SetEntry(i, j, QString::fromLatin1(texts[i - 1][j - 1])));
        }
    }
    Solve();
    // Tests that use this example compare results at once, so the solve must have finished and
    // succeeded here.
    QVERIFY(FWindow->Model().Rounded().FSolved);
}

QString GridTest::FocusName() {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<StringGrid*>(widget) || qobject_cast<RadioGroup*>(widget) ||
            qobject_cast<SpinEdit*>(widget) || qobject_cast<QPushButton*>(widget)) {
            return widget->objectName();
        }
    }
    return QStringLiteral("<none>");
}

void GridTest::tabWalksTheWindowRoundAndBack() {
    SetOrder(2);
    // The radio group is one stop, at its selected item.
    FWindow->Model().SetDisplayMode(DisplayExponent);
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->Editor()->setFocus();
    matrix->SetCurrentCell(2, 1); // entering by Tab starts at the first cell anyway
    Find<QPushButton>("BtnSolve")->setFocus();
    // The stops in Tab order for order 2: four coefficient cells, two constants, four inverse
    // cells and two solution cells, then the single controls. A grid's name repeats once per cell.
    // BtnSolve sits at index 12, which the mid() calls below rely on; changing the order or adding
    // a control shifts them.
    const QStringList path{
        "GridInpMatrix", "GridInpMatrix", "GridInpMatrix", "GridInpMatrix", "GridInpVector", "GridInpVector",
        "GridInverse",   "GridInverse",   "GridInverse",   "GridInverse",   "GridSolution",  "GridSolution",
        "BtnSolve",      "EditRowCount",  "GrpNumDisplay", "EditPrecision", "EditDigits",    "GrpDecSep"};
    // From Solve round the window to Solve again; each grid entered at its first cell.
    QStringList forward;
    for (qsizetype i = 0; i < path.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << FocusName();
        // Only the arrival in a grid is checked, that is when the stop before had another name;
        // later stops in the same grid are on other cells. The test for i == 0 keeps at(i - 1)
        // within the list.
        if (const auto* grid =
                qobject_cast<StringGrid*>(Find<QWidget>(forward.last().toLatin1().constData()));
            grid && (i == 0 || forward.at(i - 1) != forward.last())) {
            QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
        }
        if (forward.last() == QLatin1String("GrpNumDisplay")) {
            // Exponent display was selected through the model, so the focus must land on that
            // item, not on the group's first one.
            QCOMPARE(QApplication::focusWidget(), Find<RadioGroup>("GrpNumDisplay")->Item(1));
        }
    }
    // The walk starts on Solve, so its first stop is index 13 and its eighteenth is Solve again.
    // The list is therefore the path rotated by 13.
    QCOMPARE(forward, path.mid(13) + path.mid(0, 13));
    // And back: each grid entered at its last cell.
    QStringList backward;
    // The forward walk has ended on Solve, so this one starts there too. Prepending puts the stops
    // back into Tab order: the newest is first() and the one before it is at(1).
    for (qsizetype i = 0; i < path.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(FocusName());
        if (const auto* grid =
                qobject_cast<StringGrid*>(Find<QWidget>(backward.first().toLatin1().constData()));
            grid && (i == 0 || backward.at(1) != backward.first())) {
            // Column 0 counts in ColCount(), so the last cell's column is ColCount() - 1: 2 in the
            // square grids and 1 in the single-column ones. The last row is 2, the order set
            // above.
            QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(grid->ColCount() - 1, 2));
        }
    }
    // Going back, the first stop is index 11 and the last is Solve, index 12, which ends up at the
    // front. Hence the rotation by 12 here against 13 above.
    QCOMPARE(backward, path.mid(12) + path.mid(0, 12));
    QVERIFY(FBoxes->Seen().empty());
}

// The expected names are the neighbours of GrpDecSep in the window's Tab order: the coefficients
// follow it and the digits box comes before it.
void GridTest::tabLeavesAGroupWhoseSelectionACommandChanged_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("next");
    QTest::newRow("Tab") << false << "GridInpMatrix";
    QTest::newRow("Shift+Tab") << true << "EditDigits";
}

void GridTest::tabLeavesAGroupWhoseSelectionACommandChanged() {
    QFETCH(bool, backwards);
    QFETCH(QString, next);
    auto* separators = Find<RadioGroup>("GrpDecSep");
    // A click puts both the focus and the selection on item 0. The command below moves only the
    // selection, so the two part, which is the state under test.
    QTest::mouseClick(separators->Item(0), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), separators->Item(0));
    // The Dutch language brings its decimal comma: the selection moves by command.
    Find<QAction>("MnuOptLngNL")->trigger();
    QCOMPARE(separators->ItemIndex(), 1);
    if (backwards)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Had the key merely moved to the newly selected item, the focus would still be inside the
    // group and this would read GrpDecSep.
    QCOMPARE(FocusName(), next);
}

void GridTest::escapeGivesBackTextAndValueOfTheArrival() {
    // The expected value comes from the parser that also reads typed entries, so the comparison
    // can be exact. It has seven decimals, one more than the grid shows.
    const Extended typed = *ParseEntry("0.1234567", '.');
    Type("GridInpMatrix", 1, 1, QStringLiteral("0.1234567"));
    Type("GridInpMatrix", 2, 1, QStringLiteral("abc")); // refused: the cell keeps 0 and shows abc
    // After the refresh the second refused text replaces the first, so Escape further down must
    // return zz, the text found on arrival, and not abc.
    FWindow->RefreshView();
    Type("GridInpMatrix", 2, 1, QStringLiteral("zz"));
    StringGrid* matrix = Grid("GridInpMatrix");
    QLineEdit* editor = matrix->Editor();
    // The editor arrives on a cell showing 0.123457 that holds more digits.
    matrix->SetCurrentCell(1, 1);
    // The key replaces the whole text of the cell just entered, and the model takes the value with
    // the keystroke. Escape therefore has a real change to undo.
    QTest::keyClicks(editor, QStringLiteral("5"));
    QCOMPARE(FWindow->State().A(1, 1), Extended(5));
    QTest::keyClick(editor, Qt::Key_Escape);
    // Reading the displayed text again would give 0.123457. Equality with the typed value shows
    // that the value itself is restored, not one parsed from the display.
    QCOMPARE(FWindow->State().A(1, 1), typed);
    QCOMPARE(editor->text(), QStringLiteral(" 0.123457"));
    QCOMPARE(editor->selectedText(), editor->text());
    QCOMPARE(matrix->Cells(1, 1), QStringLiteral(" 0.123457"));
    // A cell left with a refused text gets that text back, and its value.
    matrix->SetCurrentCell(2, 1);
    QTest::keyClicks(editor, QStringLiteral("-4"));
    QTest::keyClick(editor, Qt::Key_Escape);
    // Cell (2, 1) is column 2, row 1, hence A(1, 2). The -4 typed before Escape was a valid
    // number, so text and value must both go back: zz on show and 0 held.
    QCOMPARE(FWindow->State().A(1, 2), Extended(0));
    QCOMPARE(matrix->Cells(2, 1), QStringLiteral("zz"));
    QCOMPARE(editor->text(), QStringLiteral("zz"));
    QVERIFY(FBoxes->Seen().empty());
}

// Every row starts from order 3 filled with 11 to 34. A cell is (column, row), each expected
// string is one equation with its constant after the bar, and an empty message means that no box
// may appear.
void GridTest::paste_data() {
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("viaMenu");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");

    const QByteArray matrix("GridInpMatrix");
    const QByteArray vector("GridInpVector");
    // A refused paste must leave exactly the starting values, so the refusal rows share this list.
    const QStringList untouched{"11 12 13 | 14", "21 22 23 | 24", "31 32 33 | 34"};
    // Three rows of four values at the first cell: the fourth column runs into the constants. The
    // final CR LF ends the last row and does not start a fourth, empty one.
    QTest::newRow("spreadsheet rows with CR LF fill coefficients and constants")
        << '.' << matrix << QPoint(1, 1) << "1\t2\t3\t4\r\n5\t6\t7\t8\r\n9\t10\t11\t12\r\n"
        << false << QStringList{"1 2 3 | 4", "5 6 7 | 8", "9 10 11 | 12"} << "";
    QTest::newRow("a single value with its line end is typed into the cell")
        << '.' << matrix << QPoint(2, 1) << " 7.25\n"
        << false << QStringList{"11 7.25 13 | 14", "21 22 23 | 24", "31 32 33 | 34"} << "";
    // Cell (1, 3) of the constants is the third equation, and -2e3 is read as -2000. The
    // coefficients beside it stay 31, 32, 33.
    QTest::newRow("a single value from the context menu")
        << '.' << vector << QPoint(1, 3) << "-2e3" << true
        << QStringList{"11 12 13 | 14", "21 22 23 | 24", "31 32 33 | -2000"} << "";
    // Four rows of four values don't fit order 3, so the order becomes 4. The block holds
    // coefficients only: the constants 14, 24 and 34 stay, and the new equation gets 0.
    QTest::newRow("a square block at the first cell grows the order from 3 to 4")
        << '.' << matrix << QPoint(1, 1) << "1\t2\t3\t4\n5\t6\t7\t8\n9\t1\t2\t3\n4\t5\t6\t7" << true
        << QStringList{"1 2 3 4 | 14", "5 6 7 8 | 24", "9 1 2 3 | 34", "4 5 6 7 | 0"} << "";
    // From column 3, row 2, the 1 and the 4 land in the last coefficient column, and the 2 and the
    // 5 go one further into the constants of rows 2 and 3.
    QTest::newRow("a block elsewhere keeps the order and runs on into the constants")
        << '.' << matrix << QPoint(3, 2) << "1\t2\n4\t5" << false
        << QStringList{"11 12 13 | 14", "21 22 1 | 2", "31 32 4 | 5"} << "";
    QTest::newRow("a block in the constants fills downwards only")
        << '.' << vector << QPoint(1, 2) << "5\n7" << false
        << QStringList{"11 12 13 | 14", "21 22 23 | 5", "31 32 33 | 7"} << "";
    // The spaces around a comma are dropped. The same comma would be part of a number if it were
    // the decimal mark, so the separator set in the window decides how this text splits.
    QTest::newRow("commas separate values when the point is the decimal mark")
        << '.' << matrix << QPoint(1, 3) << "0.5, 1.5 ,2.5,3.5" << false
        << QStringList{"11 12 13 | 14", "21 22 23 | 24", "0.5 1.5 2.5 | 3.5"} << "";
    // With the comma as decimal mark, semicolons split the values: 3e1 becomes 30, and " ,5 "
    // becomes 0.5 without its spaces or a leading zero. The expected rows are written with a point
    // whatever the separator.
    QTest::newRow("comma decimals with semicolons")
        << ',' << matrix << QPoint(2, 1) << "1,5;-2,25\r\n3e1; ,5 \r\n"
        << false << QStringList{"11 1.5 -2.25 | 14", "21 30 0.5 | 24", "31 32 33 | 34"} << "";
    // The bad value is the fifth of nine, so four good ones come before it. None of them may be
    // written: the whole block is checked before the grid changes.
    QTest::newRow("one bad value leaves every value unchanged")
        << '.' << matrix << QPoint(1, 1) << "1\t2\t3\n4\t5x\t6\n7\t8\t9" << false << untouched
        << "Nothing was pasted: the value in row 2, column 2 of the pasted text is not a number: \"5x\"";
    QTest::newRow("a number is never taken from a prefix of a bad text")
        << '.' << matrix << QPoint(2, 2) << "12abc\t3" << false << untouched
        << "Nothing was pasted: the value in row 1, column 1 of the pasted text is not a number: \"12abc\"";
    // An empty line inside a block counts as a row with an empty value and is refused, unlike the
    // line end that closes the last row.
    QTest::newRow("an empty value in a block is no number")
        << '.' << vector << QPoint(1, 1) << "1\n\n3" << false << untouched
        << "Nothing was pasted: the value in row 2, column 1 of the pasted text is not a number: \"\"";
    QTest::newRow("a point decimal is refused under the comma, even for a larger order")
        << ',' << matrix << QPoint(1, 1) << "1;2\n3;0.5" << true << untouched
        << "Nothing was pasted: the value in row 2, column 2 of the pasted text is not a number: \"0.5\"";
}

// Runs one row of paste_data: sets the separator, fills the grid, pastes by the route the row
// names, then checks values, boxes and order together.
void GridTest::paste() {
    QFETCH(char, decimal);
    QFETCH(QByteArray, grid);
    QFETCH(QPoint, cell);
    QFETCH(QString, clipboard);
    QFETCH(bool, viaMenu);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    // The separator comes before the paste because it decides both how the text splits and which
    // numbers are valid.
    FWindow->Model().SetDecimalSeparator(decimal);
    FillNumbered(3);
    StringGrid* target = Grid(grid.constData());
    target->SetCurrentCell(cell.x(), cell.y());
    QGuiApplication::clipboard()->setText(clipboard);
    if (viaMenu) {
        PickFromMenu(target, QStringLiteral("Paste"));
    } else {
        // The shortcut goes to the cell editor, a text box that has a paste of its own. The block
        // rows show that the grid takes the key and spreads the values over its cells.
        QTest::keyClick(target->Editor(), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(Rows(), rows);
    QCOMPARE(FBoxes->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The number box must follow the order, which matters in the row where a paste grows it from 3
    // to 4.
    QCOMPARE(Find<SpinEdit>("EditRowCount")->Value(), rows.size());
}

void GridTest::pasteInDutchNamesTheBadValueInDutch() {
    QTest::mouseClick(Find<QWidget>("BtnLngNL"), Qt::LeftButton);
    Grid("GridInpMatrix")->SetCurrentCell(1, 1);
    // Semicolons separate the values here, since Dutch brings the decimal comma. The x sits in row
    // 2, column 2, the place the message must name.
    QGuiApplication::clipboard()->setText(QStringLiteral("1;2\n3;x"));
    QTest::keyClick(Grid("GridInpMatrix")->Editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FBoxes->Texts(),
             QStringList{QStringLiteral("Er is niets geplakt: de waarde in rij 2, kolom 2 van de "
                                        "geplakte tekst is geen getal: \"x\"")});
    // The refused block is 2 x 2, yet the order remains at 3.
    QCOMPARE(FWindow->State().FRowCount, 3);
}

void GridTest::copySelectionsAndWholeGrids() {
    SolveExample();
    StringGrid* inverse = Grid("GridInverse");
    // The click goes to the viewport, the child widget that receives mouse events in a Qt item
    // view; visualRect gives its coordinates.
    QTest::mouseClick(inverse->viewport(), Qt::LeftButton, {},
                      inverse->visualRect(inverse->model()->index(0, 0)).center());
    QTest::keyClick(inverse, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(inverse, Qt::Key_C, Qt::ControlModifier);
    // Cells are joined by tabs and rows end in a line feed. The grid shows 0.6 with a leading
    // space, which is not copied.
    QCOMPARE(Clipboard(), QStringLiteral("0.6\t-0.2\n"));
    QTest::keyClick(inverse, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(inverse, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("0.6\t-0.2\n-0.2\t0.4\n"));

    // One cell: its text alone; full precision for another program.
    StringGrid* solution = Grid("GridSolution");
    const QPoint second = solution->visualRect(solution->model()->index(1, 0)).center();
    QTest::mouseClick(solution->viewport(), Qt::LeftButton, {}, second);
    QTest::keyClick(solution, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("1.4"));
    PickFromMenu(solution->viewport(), second, QStringLiteral("Copy with full precision"));
    QCOMPARE(Clipboard(), QStringLiteral("1.40000000000000000E+00"));
    PickFromMenu(solution->viewport(), second, QStringLiteral("Copy all"));
    QCOMPARE(Clipboard(), QStringLiteral("0.8\n1.4\n"));

    // Ctrl+A in an input grid takes the cells, not the editor's text; the
    // texts go as shown, thousands separators included.
    QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(DisplayFixedPoint), Qt::LeftButton);
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SetCurrentCell(2, 2);
    QTest::keyClicks(matrix->Editor(), QStringLiteral("-1234.5"));
    QTest::keyClick(matrix->Editor(), Qt::Key_A, Qt::ControlModifier);
    // This QRect takes x, y, width and height: columns 1 to 2 and rows 1 to 2. The current cell
    // stays at (2, 2) although everything is selected.
    QCOMPARE(matrix->Selection(), QRect(1, 1, 2, 2));
    QCOMPARE(QPoint(matrix->Col(), matrix->Row()), QPoint(2, 2));
    QTest::keyClick(matrix->Editor(), Qt::Key_C, Qt::ControlModifier);
    // The edited cell still shows the text as typed, -1234.5. Only after RefreshView does it take
    // the display format, as the next copy shows with -1,234.5000.
    QCOMPARE(Clipboard(), QStringLiteral("2.0000\t1.0000\n1.0000\t-1234.5\n"));
    FWindow->RefreshView();
    PickFromMenu(matrix->viewport(), matrix->visualRect(matrix->model()->index(0, 0)).center(),
                 QStringLiteral("Copy all"));
    QCOMPARE(Clipboard(), QStringLiteral("2.0000\t1.0000\n1.0000\t-1,234.5000\n"));
    // Part of the editor's text selected by the user goes as text.
    matrix->Editor()->setSelection(1, 3);
    QTest::keyClick(matrix->Editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("1,2"));

    // The determinant panel.
    auto* bar = Find<StatusPanels>("StatusBar");
    const QPoint panel = bar->PanelRect(1).center();
    PickFromMenu(bar, panel, QStringLiteral("Copy"));
    // The matrix has changed since the solve, but the panel keeps the determinant of that solve,
    // 5, now in the fixed point format.
    QCOMPARE(Clipboard(), QStringLiteral("5.0000"));
    PickFromMenu(bar, panel, QStringLiteral("Copy with full precision"));
    QCOMPARE(Clipboard(), QStringLiteral("5.00000000000000000E+00"));
    QVERIFY(FBoxes->Seen().empty());
}

void GridTest::editMenuActsOnTheGridLastFocused() {
    SolveExample();
    QStringList items;
    // Pins the commands and their order by object name, which does not depend on the language of
    // the menu.
    for (QAction* item : Find<QMenu>("MnuEdit")->actions()) {
        if (!item->isSeparator())
            items << item->objectName();
    }
    QCOMPARE(items, (QStringList{"MnuEditUndo", "MnuEditRedo", "MnuEditCopy", "MnuEditCopyFractions",
                                 "MnuEditPaste", "MnuEditCopySystem", "MnuEditSelectAll"}));
    auto* paste = Find<QAction>("MnuEditPaste");
    StringGrid* inverse = Grid("GridInverse");
    QTest::mouseClick(inverse->viewport(), Qt::LeftButton, {},
                      inverse->visualRect(inverse->model()->index(0, 0)).center());
    // The inverse is a result grid, so there is nothing to paste into while it is the grid last
    // focused.
    QVERIFY(!paste->isEnabled());
    // The focus on a button: the grid last focused is still the one meant,
    // by the menu and by the keys alike.
    auto* solve = Find<QWidget>("BtnSolve");
    solve->setFocus();
    QTRY_VERIFY(solve->hasFocus());
    Run("MnuEditSelectAll");
    Run("MnuEditCopy");
    QCOMPARE(Clipboard(), QStringLiteral("0.6\t-0.2\n-0.2\t0.4\n"));
    // Cleared because the key copy must give the same text as the menu copy just before it.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(solve, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("0.6\t-0.2\n-0.2\t0.4\n"));

    StringGrid* vector = Grid("GridInpVector");
    vector->SetCurrentCell(1, 1);
    vector->Editor()->setFocus();
    // Polls instead of checking once, as the command may be enabled only after the focus change
    // has been processed.
    QTRY_VERIFY(paste->isEnabled());
    solve->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("7\n9\n"));
    Run("MnuEditPaste");
    // With order 2 the constants are column 3 of A. The paste reached them although the focus was
    // on the button.
    QCOMPARE(FWindow->State().A(1, 3), Extended(7));
    QCOMPARE(FWindow->State().A(2, 3), Extended(9));

    PickFromMenu(vector, QStringLiteral("Copy system"));
    // The text itself is not pinned here, only that it is not empty and that the context menu and
    // the main menu give the same one.
    const QString system = Clipboard();
    QVERIFY(!system.isEmpty());
    QGuiApplication::clipboard()->clear();
    Run("MnuEditCopySystem");
    QCOMPARE(Clipboard(), system);
}

void GridTest::dragAndShiftArrowsSelectARectangle() {
    FillNumbered(4);
    StringGrid* matrix = Grid("GridInpMatrix");
    // Turns a grid position, column first from 1, into the model's index, row first from 0. It
    // must be called anew after scrolling, as the result is in viewport coordinates.
    const auto centre = [matrix](int col, int row) {
        return matrix->visualRect(matrix->model()->index(row - 1, col - 1)).center();
    };
    QTest::mousePress(matrix->viewport(), Qt::LeftButton, {}, centre(2, 1));
    QTest::mouseMove(matrix->viewport(), centre(3, 3));
    QTest::mouseRelease(matrix->viewport(), Qt::LeftButton, {}, centre(3, 3));
    QCOMPARE(matrix->Selection(), QRect(QPoint(2, 1), QPoint(3, 3)));
    QCOMPARE(QPoint(matrix->Col(), matrix->Row()), QPoint(2, 1)); // the editor stays on the first cell
    QCOMPARE(matrix->Editor()->text(), QStringLiteral(" 12"));
    QTest::keyClick(matrix->Editor(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(matrix->Editor(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(matrix->Editor(), Qt::Key_Left, Qt::ShiftModifier);
    // The drag began at (2, 1), which stays the fixed corner. The other corner goes from (3, 3)
    // down to (3, 4), then left to (1, 4), so the rectangle spans columns 1 to 2 and rows 1 to 4.
    QCOMPARE(matrix->Selection(), QRect(QPoint(1, 1), QPoint(2, 4)));
    QTest::mouseClick(matrix->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(4, 2));
    // Shift with a click keeps the same fixed corner and moves the other one to (4, 2): columns 2
    // to 4, rows 1 to 2.
    QCOMPARE(matrix->Selection(), QRect(QPoint(2, 1), QPoint(4, 2)));
    QTest::keyClick(matrix->Editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("12\t13\t14\n22\t23\t24\n"));
    // Once the user works inside the text, Shift with an arrow selects text.
    QTest::keyClick(matrix->Editor(), Qt::Key_End);
    QTest::keyClick(matrix->Editor(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(matrix->Editor()->selectedText(), QStringLiteral("2"));
    QCOMPARE(matrix->Selection(), QRect(QPoint(2, 1), QPoint(4, 2)));
    // A plain arrow moves the current cell and selects it alone.
    QTest::keyClick(matrix->Editor(), Qt::Key_Down);
    QCOMPARE(matrix->Selection(), QRect(2, 2, 1, 1));
}

void GridTest::resultsScrollToTheFarCorner() {
    SetOrder(25);
    // A 25 x 26 block: the diagonal 1..25, the constants 1.
    QString block;
    // A diagonal matrix has a known inverse, 1 / i on its diagonal, so the far corner must show 1
    // / 25 = 0.04. The tab after each coefficient also separates the last one from the constant.
    for (int i = 1; i <= 25; ++i) {
        for (int j = 1; j <= 25; ++j) {
            block += (i == j ? QString::number(i) : QStringLiteral("0")) + QLatin1Char('\t');
        }
        block += QStringLiteral("1\r\n");
    }
    QGuiApplication::clipboard()->setText(block);
    Grid("GridInpMatrix")->SetCurrentCell(1, 1);
    QTest::keyClick(Grid("GridInpMatrix")->Editor(), Qt::Key_V, Qt::ControlModifier);
    Solve();
    QTRY_VERIFY(!FWindow->SizesStale());
    QApplication::processEvents(); // the grids take their new scroll ranges
    StringGrid* inverse = Grid("GridInverse");
    const QModelIndex corner = inverse->model()->index(24, 24);
    // A precondition of the test: if the corner were already visible, the check after Ctrl+End
    // would prove nothing.
    QVERIFY(!inverse->viewport()->rect().contains(inverse->visualRect(corner)));
    QTest::mouseClick(inverse->viewport(), Qt::LeftButton, {},
                      inverse->visualRect(inverse->model()->index(0, 0)).center());
    QTest::keyClick(inverse, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(QPoint(inverse->Col(), inverse->Row()), QPoint(25, 25));
    QVERIFY(inverse->viewport()->rect().contains(inverse->visualRect(corner)));
    QCOMPARE(inverse->Cells(25, 25), QStringLiteral(" 0.04"));
    QTest::keyClick(inverse, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("0.04"));
    // The wheel scrolls as well.
    QScrollBar* bar = inverse->verticalScrollBar();
    const int before = bar->value();
    // An angle delta of 120 is one wheel notch upwards. The grid stands at its lower end, so up is
    // the direction that has room, and the bar's value must fall.
    QWheelEvent wheel(QPointF(20, 20), inverse->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(inverse->viewport(), &wheel);
    QVERIFY(bar->value() < before);
    // Every solution value can be reached, and a text wider than the grid read to its end.
    StringGrid* solution = Grid("GridSolution");
    QTest::mouseClick(solution->viewport(), Qt::LeftButton, {},
                      solution->visualRect(solution->model()->index(0, 0)).center());
    QTest::keyClick(solution, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(solution->viewport()->rect().contains(solution->visualRect(solution->model()->index(24, 0))));
    // Eighteen digits in exponent form make the longest texts of this test, wide enough to put the
    // pane's width to use.
    Find<SpinEdit>("EditPrecision")->SetValue(18);
    QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(DisplayExponent), Qt::LeftButton);
    QTRY_VERIFY(!FWindow->SizesStale());
    QApplication::processEvents();
    // The pane widens to its texts where the window has room ...
    QCOMPARE(solution->horizontalScrollBar()->maximum(), 0);
    // QRect::right() is left + width - 1, so the edges compare as pixel positions; the + 1 allows
    // one pixel over.
    QVERIFY(solution->visualRect(solution->model()->index(24, 0)).right() <=
            solution->viewport()->rect().right() + 1);
    // ... and where the user narrowed it, the text is scrolled to its end.
    auto* splitter = Find<QWidget>("OutSplitter");
    const QPoint grip = splitter->rect().center();
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    // Pulling the grip 400 pixels to the right takes width from the solution pane, until its texts
    // no longer fit and a horizontal scroll range appears.
    QTest::mouseMove(splitter, grip + QPoint(400, 0));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip + QPoint(400, 0));
    QTRY_VERIFY(solution->horizontalScrollBar()->maximum() > 0);
    solution->horizontalScrollBar()->setValue(solution->horizontalScrollBar()->maximum());
    QVERIFY(solution->visualRect(solution->model()->index(24, 0)).right() <=
            solution->viewport()->rect().right() + 1);
}

void GridTest::refusedTextIsMarkedWithTheValueHeld() {
    StringGrid* matrix = Grid("GridInpMatrix");
    // The keys arrive one by one: 1E is no number, 1E5 to 1E500 are accepted, and the last 0 goes
    // beyond the range.
    Type("GridInpMatrix", 1, 1, QStringLiteral("1E5000"));
    // The last text that was a number, one key earlier, stays.
    QCOMPARE(FWindow->State().A(1, 1), *ParseEntry("1E500", '.'));
    const QModelIndex cell = matrix->model()->index(0, 0);
    const QColor warning = matrix->model()->data(cell, Qt::ForegroundRole).value<QBrush>().color();
    QVERIFY(warning.isValid());
    QVERIFY(warning != matrix->palette().color(QPalette::Text));
    QCOMPARE(matrix->model()->data(cell, Qt::ToolTipRole).toString(),
             QStringLiteral("Not a number; the cell still holds 1E500"));
    // The editor lies over the current cell, so it needs the colour and the hint itself; the marks
    // in the model would be hidden beneath it.
    QCOMPARE(matrix->Editor()->palette().color(QPalette::Text), warning);
    QCOMPARE(matrix->Editor()->toolTip(), QStringLiteral("Not a number; the cell still holds 1E500"));
    // A number clears the marks; another cell is not marked.
    QTest::keyClick(matrix->Editor(), Qt::Key_Backspace);
    QVERIFY(!matrix->model()->data(cell, Qt::ForegroundRole).isValid());
    QVERIFY(matrix->Editor()->toolTip().isEmpty());
    QVERIFY(matrix->Editor()->palette().color(QPalette::Text) != warning);
    QVERIFY(!matrix->model()->data(matrix->model()->index(1, 1), Qt::ToolTipRole).isValid());
}

void GridTest::staleResultsAreMarkedUntilTheNextSolve() {
    SolveExample();
    StringGrid* inverse = Grid("GridInverse");
    auto* bar = Find<StatusPanels>("StatusBar");
    const QModelIndex cell = inverse->model()->index(0, 0);
    // "stale" or "fresh" when the grids, the panel and the session agree.
    const auto marks = [&] {
        const bool solution = Grid("GridSolution")
                                  ->model()
                                  ->data(Grid("GridSolution")->model()->index(0, 0), Qt::ForegroundRole)
                                  .isValid();
        const bool marked = inverse->model()->data(cell, Qt::ForegroundRole).isValid();
        if (solution != marked || bar->Panels(TMainWindow::PanelDeterminant).Stale != marked ||
            bar->Panels(TMainWindow::PanelCondition).Stale != marked ||
            FWindow->Model().ResultsStale() != marked) {
            return QStringLiteral("mixed");
        }
        return marked ? QStringLiteral("stale") : QStringLiteral("fresh");
    };
    QCOMPARE(marks(), QStringLiteral("fresh"));
    // Typing a 2 over a 2 must not mark anything: what counts is whether the input differs from
    // the solved one, not whether a key was pressed.
    Type("GridInpMatrix", 1, 1, QStringLiteral("2")); // the same value again
    QCOMPARE(marks(), QStringLiteral("fresh"));
    Type("GridInpMatrix", 1, 1, QStringLiteral("4"));
    QCOMPARE(marks(), QStringLiteral("stale"));
    // The disabled text colour, as far from the base as it must be to read.
    const QColor disabled = ReadableOn(inverse->palette().color(QPalette::Disabled, QPalette::Text),
                                       inverse->palette().color(QPalette::Base));
    QCOMPARE(inverse->model()->data(cell, Qt::ForegroundRole).value<QBrush>().color(), disabled);
    const QString hint =
        QStringLiteral("These results belong to the previous input; Solve brings them up to date");
    QCOMPARE(inverse->model()->data(cell, Qt::ToolTipRole).toString(), hint);
    QCOMPARE(bar->Panels(TMainWindow::PanelDeterminant).Hint, hint);
    QCOMPARE(bar->Panels(TMainWindow::PanelCondition).Hint, hint);
    // The values stay as they were.
    QCOMPARE(inverse->Cells(1, 1), QStringLiteral(" 0.6"));
    QCOMPARE(bar->Panels(TMainWindow::PanelDeterminant).Text, QStringLiteral(" 5"));
    QVERIFY(!bar->Panels(TMainWindow::PanelCondition).Text.isEmpty());
    // Escape returns the cell to 2, the solved input, so the marks vanish without another solve.
    QTest::keyClick(Grid("GridInpMatrix")->Editor(), Qt::Key_Escape);
    QCOMPARE(marks(), QStringLiteral("fresh")); // back to the input of the results
    QTest::keyClicks(Grid("GridInpMatrix")->Editor(), QStringLiteral("4"));
    QCOMPARE(marks(), QStringLiteral("stale"));
    Solve();
    QCOMPARE(marks(), QStringLiteral("fresh"));
    // With 4 in the first cell the determinant is 4 * 3 - 1 * 1 = 11, and the first inverse value
    // is 3 / 11 = 0.272727.
    QCOMPARE(inverse->Cells(1, 1), QStringLiteral(" 0.272727"));
    // A constant counts as much as a coefficient; a paste as much as typing.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2"));
    Grid("GridInpVector")->SetCurrentCell(1, 1);
    QTest::keyClick(Grid("GridInpVector")->Editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(marks(), QStringLiteral("stale"));
    Solve();
    QCOMPARE(marks(), QStringLiteral("fresh"));
    QVERIFY(bar->Panels(TMainWindow::PanelDeterminant).Hint.isEmpty());
    QVERIFY(!bar->Panels(TMainWindow::PanelCondition).Warning); // well conditioned: no warning either
    QVERIFY(bar->Panels(TMainWindow::PanelCondition).Hint.startsWith(QStringLiteral("Results exact")));
}

void GridTest::cellHintsFollowTheHintsSwitch() {
    SolveExample();
    // Makes the results stale, since the cell's hint checked below is the one for stale results.
    Type("GridInpMatrix", 1, 1, QStringLiteral("9"));
    StringGrid* inverse = Grid("GridInverse");
    const QPoint point = inverse->visualRect(inverse->model()->index(0, 0)).center();
    // The help event is sent directly, so the test needs neither a resting mouse pointer nor the
    // tooltip delay. The same event serves again after the switch is turned off.
    QHelpEvent help(QEvent::ToolTip, point, inverse->viewport()->mapToGlobal(point));
    QApplication::sendEvent(inverse->viewport(), &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral("These results belong to the previous input; Solve brings them up to date"));
    QToolTip::hideText();
    // Qt may hide a tooltip with a short delay. It must be gone before the second event, or the
    // last check would see the old one.
    QTRY_VERIFY(!QToolTip::isVisible());
    Find<QAction>("MnuOptHints")->trigger();
    QVERIFY(!FWindow->ShowHint());
    QApplication::sendEvent(inverse->viewport(), &help);
    QVERIFY(!QToolTip::isVisible());
}

// Supplies main() with a QApplication and runs the test slots. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(GridTest)
#include "grid_test.moc"
