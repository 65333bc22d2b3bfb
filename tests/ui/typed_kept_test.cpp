// What the user typed is what is solved, pasted and kept, tried on the real
// window: a refused text stops Solve and Save, pastes that would change
// values or drop some are refused, full-precision copies read back in the
// user's locale, copies reach another window exactly, file messages say
// which file and why, and Edit > Undo and Redo walk the user's steps.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "core/number_text.h"
#include "core/rational.h"
#include "session/clipboard_text.h"
#include "session/session.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

using namespace kovrin;
using namespace kovrin::test;

// Drives a real window with keys, clicks, menu actions and the clipboard, then compares the
// document's state and the texts of the message boxes with what the user should get. Qt Test runs
// init before and cleanup after each data row, so a row starts with a fresh window, an empty
// clipboard and an empty box list. The _data methods supply rows to the test of the same name.
// Bulk values go straight to the model through the fill helpers, while values under test are typed
// or pasted through a grid's editor. The boxes gather in FBoxes, so an expected list covers all
// since init or the last Clear.
class TypedKeptTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedTextStopsSolve_data();
    void refusedTextStopsSolve();
    void refusedConstantStopsSave();
    void commaValuesOfASpreadsheetAreNotSplit_data();
    void commaValuesOfASpreadsheetAreNotSplit();
    void blockThatDoesNotFitIsRefusedWhole_data();
    void blockThatDoesNotFitIsRefusedWhole();
    void fullPrecisionCopiesReadBackInTheLocale();
    void copySystemPastesBackAsTheSameSystem();
    void exactValuesGoFromWindowToWindow_data();
    void exactValuesGoFromWindowToWindow();
    void oneExactValueIsTypedInTheOtherWindowsSeparator();
    void aBlockWithARefusedTextGoesAsTextAlone();
    void pastedFractionTextsAreReadExactly();
    void fileMessagesNameTheFileAndTheReason_data();
    void fileMessagesNameTheFileAndTheReason();
    void shortAndLongFilesAreReportedAndMarked_data();
    void shortAndLongFilesAreReportedAndMarked();
    void editMenuUndoesAndRedoesByKeys();
    void rowCountBoxLeavesUndoKeysToTheWindow();
    void undoingAnOpenGivesBackTheSystemAndName();

private:
    // Order n with the coefficients and constants 10 i + j, 100 on the diagonal.
    void FillNumbered(int n) {
        // A value names its cell: row 2, column 1 holds 21, which the undo tests expect back. The
        // constants stand in column n + 1, which the diagonal does not reach, so order 3 gives the
        // first row 100 12 13 with the constant 14.
        Fill(n, [](int i, int j) { return QString::number(i == j ? 100 : 10 * i + j); });
    }
    void PasteAt(const char* grid, int col, int row, const QString& text);
    // Order 2 shown in Fixed Point, its values typed in the ways the entry
    // rule reads exactly, far more digits than shown.
    void FillExactValues();
    // A window of its own settings, with the comma as its separator and the
    // Fraction form, which is to take what this one copied.
    std::unique_ptr<TMainWindow> OtherWindow() const;
    // Ctrl+V at a data cell of another window's grid, from the clipboard as it is.
    static void PasteInto(TMainWindow& window, const char* grid, int col, int row);

    // Made before the window and released after it, so that it is there for boxes that come up
    // while the window opens or closes.
    std::unique_ptr<ModalAnswerer> FBoxes;
};

void TypedKeptTest::init() {
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    ShowInFreshFolder();
    // The clipboard outlives a window, so what an earlier test copied would still be there to
    // paste.
    QGuiApplication::clipboard()->clear();
}

void TypedKeptTest::cleanup() {
    // The window goes first, while FBoxes can still meet a box raised on closing.
    TearDownWindow();
    FBoxes.reset();
}

// Grid cells are given column first, while SetEntry, A and Typed take the row first. The cell has
// to be current before the key is sent, because the paste lands where the editor stands. Setting
// the text replaces all the clipboard held, other formats included.
void TypedKeptTest::PasteAt(const char* grid, int col, int row, const QString& text) {
    StringGrid* target = Grid(grid);
    target->SetCurrentCell(col, row);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target->Editor(), Qt::Key_V, Qt::ControlModifier);
}

void TypedKeptTest::FillExactValues() {
    // Fixed Point makes the shown text much shorter than the value, so a paste that went by the
    // text would give a different number.
    QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(DisplayFixedPoint), Qt::LeftButton);
    SetOrder(2);
    // The third column holds the constants. The values are chosen to be lost by rounding: 1/3 and
    // -2/7 have no finite decimal form, 1.5E-600 is far below the range of a double, and -0 has a
    // sign that a plain comparison misses.
    const char* const texts[2][3] = {{"1/3", "0.1000000000000000000001", "-2/7"},
                                     {"-0", "1.5E-600", "123456789.123456789123"}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // A failing QVERIFY returns from this helper alone; the calling test goes on, though
            // it is already recorded as failed.
            QVERIFY(FWindow->Model().SetEntry(i, j, QString::fromLatin1(texts[i - 1][j - 1])));
        }
    }
    // The entries went to the model past the grids, so the window has to show them before a test
    // selects or copies cells.
    FWindow->RefreshView();
}

// The caller owns the window. It goes when the test function returns, before cleanup releases
// FBoxes, and grid pointers taken from it are valid no longer than that.
std::unique_ptr<TMainWindow> TypedKeptTest::OtherWindow() const {
    auto other = std::make_unique<TMainWindow>(WindowSetup{Path(QStringLiteral("other.ini")), {',', '.'}});
    other->show();
    QTest::mouseClick(Component<RadioGroup>(other.get(), "GrpNumDisplay")->Item(DisplayFraction),
                      Qt::LeftButton);
    return other;
}

// PasteAt would not do for these tests: its setText would replace the whole clipboard and drop the
// exact values that travel beside the text.
void TypedKeptTest::PasteInto(TMainWindow& window, const char* grid, int col, int row) {
    auto* target = Component<StringGrid>(&window, grid);
    target->SetCurrentCell(col, row);
    QTest::keyClick(target->Editor(), Qt::Key_V, Qt::ControlModifier);
}

void TypedKeptTest::refusedTextStopsSolve_data() {
    QTest::addColumn<QString>("typed");
    // What the element held after the last key the entry rule took.
    QTest::addColumn<double>("held");
    // Why the message says the text is refused.
    QTest::addColumn<QString>("why");
    const QString notANumber = QStringLiteral("which is not a number");
    // The 1 is stored, then "1," and "1,5" are refused, so the element stays at 1 while the cell
    // shows 1,5.
    QTest::newRow("comma under the point") << "1,5" << 1.0 << notANumber;
    QTest::newRow("second point") << "4..5" << 4.0 << notANumber;
    QTest::newRow("blank inside") << "1 000" << 1.0 << notANumber;
    QTest::newRow("C hexadecimal") << "0x10" << 0.0 << notANumber;
    QTest::newRow("fraction without denominator") << "1/" << 1.0 << notANumber;
    // The element stops at 1 here as in the row above, but the text is complete and fails for a
    // reason of its own, which the message has to give.
    QTest::newRow("zero denominator") << "1/0" << 1.0 << QStringLiteral("a fraction with 0 below the line");
}

void TypedKeptTest::refusedTextStopsSolve() {
    QFETCH(QString, typed);
    QFETCH(double, held);
    QFETCH(QString, why);
    SetOrder(2);
    // The determinant is 8 less the element in row 1, column 2. With the held values 1, 4 and 0 it
    // is 7, 4 and 8, and with the corrected 1.5 it is 6.5. The system can thus be solved
    // throughout, and an unsolved one can come from the refused text alone.
    for (const auto& [row, col, text] :
         {std::tuple{1, 1, "2"}, {1, 2, "-3"}, {1, 3, "1"}, {2, 1, "1"}, {2, 2, "4"}, {2, 3, "2"}}) {
        QVERIFY(FWindow->Model().SetEntry(row, col, QString::fromLatin1(text)));
    }
    FWindow->RefreshView();
    StringGrid* matrix = Grid("GridInpMatrix");
    // Column 2, row 1 of the grid is A(1, 2). Moving there loads the cell's text selected, so the
    // keys replace the -3 instead of following it.
    matrix->SetCurrentCell(2, 1);
    QTest::keyClicks(matrix->Editor(), typed);
    // Storing after each key stays as it is.
    QCOMPARE(FWindow->State().A(1, 2), Extended(held));
    // The user moves on and presses Enter to solve.
    matrix->SetCurrentCell(1, 2);
    // Enter is pressed in another cell, so the refused text has to be found although it is no
    // longer the one being edited.
    QTest::keyClick(matrix->Editor(), Qt::Key_Return);
    QVERIFY(!FWindow->Model().Rounded().FSolved);
    QCOMPARE(FBoxes->Texts(),
             QStringList{QStringLiteral("Coefficients, row 1, column 2 holds \"%1\", %2. Correct it first.")
                             .arg(typed, why)});
    // The focus is on that cell, with its text selected, ready to be corrected.
    QTRY_COMPARE(QApplication::focusWidget(), matrix->Editor());
    // The point holds column and row, in that order; the selection has come back from column 1,
    // row 2.
    QCOMPARE(QPoint(matrix->Col(), matrix->Row()), QPoint(2, 1));
    QCOMPARE(matrix->Editor()->text(), typed);
    QCOMPARE(matrix->Editor()->selectedText(), typed);
    // Corrected, it solves.
    QTest::keyClicks(matrix->Editor(), QStringLiteral("1.5"));
    QTest::keyClick(matrix->Editor(), Qt::Key_Return);
    QVERIFY(FWindow->Model().Rounded().FSolved);
    QCOMPARE(FWindow->State().A(1, 2), Extended(1.5));
    // Still the one box of the refusal: solving the corrected system raised none.
    QCOMPARE(FBoxes->Seen().size(), 1);
}

void TypedKeptTest::refusedConstantStopsSave() {
    FillNumbered(2);
    // Gives the document a file name, so the later Save has a file to write to without asking for
    // one.
    QVERIFY(FWindow->Model().SaveAs(Path("kept.dat")));
    const QByteArray saved = Contents(Path("kept.dat"));
    StringGrid* vector = Grid("GridInpVector");
    vector->SetCurrentCell(1, 2);
    // The 7 is a number and 7x is not, so the element holds a value the cell does not show. A Save
    // that went ahead would put that 7 in the file in place of the constant 23.
    QTest::keyClicks(vector->Editor(), QStringLiteral("7x"));
    Find<QAction>("MnuFileSave")->trigger();
    // The file is compared byte for byte, so a partly written or emptied file fails as well as a
    // changed value.
    QCOMPARE(Contents(Path("kept.dat")), saved);
    QCOMPARE(FBoxes->Texts(),
             QStringList{QStringLiteral(
                 "Constants, row 2, column 1 holds \"7x\", which is not a number. Correct it first.")});
    QCOMPARE(vector->Editor()->selectedText(), QStringLiteral("7x"));
}

void TypedKeptTest::commaValuesOfASpreadsheetAreNotSplit_data() {
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    // The rows FillNumbered(3) makes. A refused paste has to leave them all, including cells whose
    // own pasted value was readable.
    const QStringList untouched{"100 12 13 | 14", "21 100 23 | 24", "31 32 100 | 34"};
    // The tabs already divide the values, so the comma belongs to the value. Splitting at it too
    // would turn 2,5 into the two values 2 and 5 without a word to the user.
    QTest::newRow("rows of a comma spreadsheet under the point")
        << '.' << "2,5\t1,5\t-0,5\r\n1,5\t2,5\t0\r\n"
        << untouched
        << "Nothing was pasted: the value in row 1, column 1 of the pasted text is not a number: \"2,5\"";
    // The comma is not dropped as a thousands mark either: the value is refused, although 1234.5
    // could be meant.
    QTest::newRow("thousands separator beside a tab")
        << '.' << "1,234.5\t2" << untouched
        << "Nothing was pasted: the value in row 1, column 1 of the pasted text is not a number: \"1,234.5\"";
    // With the comma as decimal separator the same text is read: 2,5 becomes 2.5. The line end
    // after the third row adds no empty fourth row. Three columns fill the coefficients, and the
    // constants 14, 24 and 34 stay.
    QTest::newRow("the same rows under the comma")
        << ',' << "2,5\t1,5\t-0,5\r\n1,5\t2,5\t0\r\n1\t2\t3\r\n"
        << QStringList{"2.5 1.5 -0.5 | 14", "1.5 2.5 0 | 24", "1 2 3 | 34"} << "";
    // Without a tab the comma does divide values, so 1,2,3 fills the first row's three
    // coefficients.
    QTest::newRow("plain comma-separated values under the point")
        << '.' << "1,2,3" << QStringList{"1 2 3 | 14", "21 100 23 | 24", "31 32 100 | 34"} << "";
}

void TypedKeptTest::commaValuesOfASpreadsheetAreNotSplit() {
    QFETCH(char, decimal);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    FWindow->Model().SetDecimalSeparator(decimal);
    FillNumbered(3);
    PasteAt("GridInpMatrix", 1, 1, clipboard);
    QCOMPARE(Rows(), rows);
    // An empty message in the data row stands for a paste that raises no box at all.
    QCOMPARE(FBoxes->Texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TypedKeptTest::blockThatDoesNotFitIsRefusedWhole_data() {
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    // Of the 4 rows, 3 and 4 are left. Across there are columns 3 and 4 and then the constant, so
    // the room is 3 values: a block pasted into the coefficients may run on into the constants.
    QTest::newRow("4 x 4 block at row 3, column 3")
        << QByteArray("GridInpMatrix") << QPoint(3, 3) << "1\t2\t3\t4\n5\t6\t7\t8\n9\t1\t2\t3\n4\t5\t6\t7"
        << "Nothing was pasted: the pasted text has 4 rows of 4 values, but from row 3, column 3 there is "
           "room for 2 rows of 3 values";
    QTest::newRow("a column of 4 into 2 constants")
        << QByteArray("GridInpVector") << QPoint(1, 3) << "1\n2\n3\n4"
        << "Nothing was pasted: the pasted text has 4 rows of 1 value, but from row 3, column 1 there is "
           "room for 2 rows of 1 value";
    // Here the rows would fit and the width alone is too much, as the constants are a single
    // column.
    QTest::newRow("two columns into the constants")
        << QByteArray("GridInpVector") << QPoint(1, 1) << "1\t2\n3\t4"
        << "Nothing was pasted: the pasted text has 2 rows of 2 values, but from row 1, column 1 there is "
           "room for 4 rows of 1 value";
}

void TypedKeptTest::blockThatDoesNotFitIsRefusedWhole() {
    QFETCH(QByteArray, grid);
    QFETCH(QPoint, cell);
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    FillNumbered(4);
    const QStringList before = Rows();
    PasteAt(grid.constData(), cell.x(), cell.y(), clipboard);
    QCOMPARE(Rows(), before);
    QCOMPARE(FBoxes->Texts(), QStringList{message});
    // The system is not enlarged to make room for the block.
    QCOMPARE(FWindow->State().FRowCount, 4);
}

void TypedKeptTest::fullPrecisionCopiesReadBackInTheLocale() {
    QTest::mouseClick(Find<QWidget>("BtnLngNL"), Qt::LeftButton); // the comma
    SetOrder(2);
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SetCurrentCell(1, 1);
    QTest::keyClicks(matrix->Editor(), QStringLiteral("2,0872827804107425"));
    // The click on the Dutch button changed the menu texts as well as the separator, so the
    // command has to be looked up by its Dutch name.
    PickFromMenu(matrix, QStringLiteral("Kopi\u00ebren met volledige nauwkeurigheid"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The copy has 18 digits, one before the comma and 17 after it. The typed number has 17, so a
    // 0 is added and nothing is rounded away, which is why the text can read back as the very
    // value held.
    QCOMPARE(data->text(), QStringLiteral("2,08728278041074250E+00"));
    QCOMPARE(data->html(), QStringLiteral("<table><tr><td>2,08728278041074250E+00</td></tr></table>"));
    // And it reads back in this locale as the value held.
    QCOMPARE(*ParseEntry("2,08728278041074250E+00", ','), FWindow->State().A(1, 1));
}

void TypedKeptTest::copySystemPastesBackAsTheSameSystem() {
    SetOrder(3);
    // Taken four at a time, three coefficients and a constant to a row. The two values with 19
    // digits fall in column 3 of rows 1 and 2, the cells the exact comparison below leaves out.
    const char* const texts[] = {
        "0.1", "-0", "1.234567890123456789", "1E-4940", "-7", "3", "0.3333333333333333333", "2", "5", "6",
        "8",   "9"};
    int k = 0;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            QVERIFY(FWindow->Model().SetEntry(i, j, QString::fromLatin1(texts[k++])));
        }
    }
    // A copy and not a reference, because New and the paste change the window's state before the
    // comparison.
    const EquationState typed = FWindow->State();
    PickFromMenu(Grid("GridInpVector"), QStringLiteral("Copy system"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    QCOMPARE(data->text().count(QLatin1Char('\n')), 3);
    Find<QAction>("MnuFileNew")->trigger();
    // An order other than that of the copied system, so that the 3 checked below must come from
    // the paste: three rows of four values make a whole system.
    SetOrder(5);
    // Puts the plain text back on the clipboard by itself, so the system is rebuilt from its 18
    // digits and not from another format of the copy.
    PasteAt("GridInpMatrix", 1, 1, QGuiApplication::clipboard()->text());
    QCOMPARE(FWindow->State().FRowCount, 3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const Extended back = FWindow->State().A(i, j);
            const Extended was = typed.A(i, j);
            // The 18 digits of the copy: what the user typed with at most 18
            // digits comes back exactly (the two typed with 19 only nearly).
            if (j != 3 || i == 3) {
                // -0 and 0 compare equal, so the sign bit is checked separately; the second value
                // typed is -0.
                QVERIFY2(back == was && std::signbit(back) == std::signbit(was),
                         qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
            }
        }
    }
    QCOMPARE(FBoxes->Texts(), QStringList{QStringLiteral("Save changes?")}); // before New
}

void TypedKeptTest::exactValuesGoFromWindowToWindow_data() {
    QTest::addColumn<QByteArray>("command");
    // The columns of the system the copy holds.
    QTest::addColumn<int>("cols");
    QTest::newRow("copy") << QByteArray("MnuEditCopy") << 2;
    QTest::newRow("copy as fractions") << QByteArray("MnuEditCopyFractions") << 2;
    // Copying the system takes the constants along, so column 3 must arrive too; the other
    // commands take the two selected columns of coefficients.
    QTest::newRow("copy system") << QByteArray("MnuEditCopySystem") << 3;
}

void TypedKeptTest::exactValuesGoFromWindowToWindow() {
    QFETCH(QByteArray, command);
    QFETCH(int, cols);
    FillExactValues();
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SetCurrentCell(1, 1);
    matrix->SelectAllCells();
    Run(command.constData());
    // Other programs get rounded texts; the exact values go beside them.
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("0.1000000000000000000001")));
    const std::unique_ptr<TMainWindow> other = OtherWindow();
    PasteInto(*other, "GridInpMatrix", 1, 1);
    QCOMPARE(other->State().FRowCount, 2);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= cols; ++j) {
            // Compares the exact values behind the cells. Comparing A would let through a
            // difference lost in rounding.
            QVERIFY2(other->State().Typed(i, j).Exact() == FWindow->State().Typed(i, j).Exact(),
                     qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
        }
    }
    // The -0 of row 2, column 1: the comparison of exact values above cannot tell it from 0.
    QVERIFY(std::signbit(other->State().A(2, 1)));
    QVERIFY(FBoxes->Texts().isEmpty());
}

void TypedKeptTest::oneExactValueIsTypedInTheOtherWindowsSeparator() {
    FillExactValues();
    Grid("GridInpMatrix")->SetCurrentCell(2, 1);
    Run("MnuEditCopy");
    // The text is the rounded 0.1000, so the longer number checked below cannot have come from it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.1000"));
    const std::unique_ptr<TMainWindow> other = OtherWindow();
    PasteInto(*other, "GridInpVector", 1, 2);
    // The constants follow the coefficients as column N + 1. N is read from the other window,
    // whose order this test does not set.
    const int constant = other->State().FRowCount + 1;
    QVERIFY(other->State().Typed(2, constant).Exact() == FWindow->State().Typed(1, 2).Exact());
    QCOMPARE(Component<StringGrid>(other.get(), "GridInpVector")->Editor()->text(),
             QStringLiteral("0,1000000000000000000001"));
}

void TypedKeptTest::aBlockWithARefusedTextGoesAsTextAlone() {
    FillExactValues();
    // Under the point the 1 is stored and the comma refused, so the cell shows 1,5 while its
    // element holds 1.
    Type("GridInpMatrix", 2, 2, QStringLiteral("1,5"));
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SelectAllCells();
    Run("MnuEditCopy");
    // The value the cell still holds is not what the user sees there, so no
    // exact value goes, and the pasted text is refused as the cell is.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!data->hasFormat(QString::fromLatin1(ExactValuesMime)));
    // The refused text is copied just as the cell shows it, as the last value of the last row.
    QVERIFY(data->text().endsWith(QStringLiteral("\t1,5\n")));
    PasteInto(*FWindow, "GridInpMatrix", 1, 1);
    QCOMPARE(FBoxes->Texts(),
             QStringList{QStringLiteral("Nothing was pasted: the value in row 2, column 2 of "
                                        "the pasted text is not a number: \"1,5\"")});
}

void TypedKeptTest::pastedFractionTextsAreReadExactly() {
    SetOrder(2);
    // A single value goes through the cell editor, a block through the document.
    PasteAt("GridInpMatrix", 1, 1, QStringLiteral("1/3"));
    PasteAt("GridInpMatrix", 1, 2, QStringLiteral("-2/7\t1.5/4"));
    const EquationState& state = FWindow->State();
    // Equality with the fraction itself fails if the text passed through a floating value on its
    // way, since 1/3 has no finite binary form.
    QVERIFY(state.Typed(1, 1).Exact() == Rational(1, 3));
    QVERIFY(state.Typed(2, 1).Exact() == Rational(-2, 7));
    // 1.5/4 is 3/8: a fraction may have a decimal number above the line.
    QVERIFY(state.Typed(2, 2).Exact() == Rational(3, 8));
}

void TypedKeptTest::fileMessagesNameTheFileAndTheReason_data() {
    QTest::addColumn<bool>("dutch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    QTest::newRow("English") << false << "File not found."
                             << "File: %1\nReason: No such file or directory";
    // The labels are translated while the reason reads the same in both languages.
    QTest::newRow("Dutch") << true << "Bestand niet gevonden."
                           << "Bestand: %1\nOorzaak: No such file or directory";
}

void TypedKeptTest::fileMessagesNameTheFileAndTheReason() {
    QFETCH(bool, dutch);
    QFETCH(QString, text);
    QFETCH(QString, details);
    if (dutch) {
        QTest::mouseClick(Find<QWidget>("BtnLngNL"), Qt::LeftButton);
    }
    FWindow->OpenFromOutside(Path("missing.dat"));
    QCOMPARE(FBoxes->Seen().size(), 1);
    QCOMPARE(FBoxes->Seen().front().Text, text);
    QCOMPARE(FBoxes->Seen().front().Details, details.arg(Path("missing.dat")));
    QCOMPARE(FBoxes->Seen().front().Icon, QMessageBox::Critical);
    // Empties the list, so that the count of 1 further down is for the failed save alone.
    FBoxes->Clear();
    // A save into a folder that is gone.
    QVERIFY(FWindow->Model().SaveAs(Path("here.dat")));
    QVERIFY(QFile::remove(Path("here.dat")));
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("gone")));
    // The save works while the folder exists and makes this file the document's own. With the
    // folder then removed, a plain Save must fail on that path.
    QVERIFY(FWindow->Model().SaveAs(FDir->filePath(QStringLiteral("gone/x.dat"))));
    QVERIFY(QDir(FDir->filePath(QStringLiteral("gone"))).removeRecursively());
    Find<QAction>("MnuFileSave")->trigger();
    QCOMPARE(FBoxes->Seen().size(), 1);
    QCOMPARE(FBoxes->Seen().front().Text, dutch ? QStringLiteral("Kan gegevens niet wegschrijven")
                                                : QStringLiteral("Unable to save data"));
    QCOMPARE(FBoxes->Seen().front().Details, details.arg(FDir->filePath(QStringLiteral("gone/x.dat"))));
}

void TypedKeptTest::shortAndLongFilesAreReportedAndMarked_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // A system of 2 rows has 4 coefficients and 2 constants, 6 values in all. The cut takes the
    // constants, which come last, and leaves 4.
    QTest::newRow("last two constants missing")
        << QByteArray(ExampleFile()).left(ExampleFile().size() - 52)
        << "The file holds 4 of the 6 values of a system of 2 rows: the last 2 were missing and are 0.";
    QTest::newRow("values beyond the system")
        << QByteArray(ExampleFile() + "1\r\n2\r\n")
        << "The file holds 2 values more than the 6 of a system of 2 rows; they were not read.";
}

void TypedKeptTest::shortAndLongFilesAreReportedAndMarked() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Write(Path("odd.dat"), bytes);
    FWindow->OpenFromOutside(Path("odd.dat"));
    QCOMPARE(FBoxes->Texts(), QStringList{message});
    QCOMPARE(FWindow->FileName(), Path("odd.dat"));
    // The star marks the document as changed straight after opening, because the file does not
    // hold what the window now shows. The Save below writes the system out and clears the mark.
    QVERIFY(FWindow->windowTitle().startsWith(QLatin1Char('*')));
    QVERIFY(Find<QAction>("MnuFileSave")->isEnabled());
    Find<QAction>("MnuFileSave")->trigger();
    QVERIFY(!FWindow->windowTitle().startsWith(QLatin1Char('*')));
}

void TypedKeptTest::editMenuUndoesAndRedoesByKeys() {
    FillNumbered(2);
    auto* undo = Find<QAction>("MnuEditUndo");
    auto* redo = Find<QAction>("MnuEditRedo");
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SetCurrentCell(1, 2);
    // The element is stored again after each key, yet the whole number is one step: a single
    // Ctrl+Z below goes from -0.125 back to 21, not to a half-typed value.
    QTest::keyClicks(matrix->Editor(), QStringLiteral("-0.125"));
    matrix->SetCurrentCell(2, 2);
    QCOMPARE(undo->text(), QStringLiteral("&Undo typing in row 2, column 1"));
    QVERIFY(!redo->isEnabled());
    QTest::keyClick(matrix->Editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FWindow->State().A(2, 1), Extended(21));
    QCOMPARE(redo->text(), QStringLiteral("&Redo typing in row 2, column 1"));
    QTest::keyClick(matrix->Editor(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(FWindow->State().A(2, 1), Extended(-0.125));
    QTest::keyClick(matrix->Editor(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes just as Ctrl+Y did above.
    QTest::keyClick(matrix->Editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FWindow->State().A(2, 1), Extended(-0.125));
    // A change of N is a step of its own; Dutch names it in Dutch.
    SetOrder(4);
    QTest::mouseClick(Find<QWidget>("BtnLngNL"), Qt::LeftButton);
    QCOMPARE(Find<QMenu>("MnuEdit")->title(), QStringLiteral("Be&werken"));
    QCOMPARE(undo->text(), QStringLiteral("&Ongedaan maken: aantal rijen 4"));
    undo->trigger();
    QCOMPARE(FWindow->State().FRowCount, 2);
    QCOMPARE(Find<SpinEdit>("EditRowCount")->Value(), 2);
    // The name of the typing step, made while the window was English, is now given in Dutch.
    // Changing the language added no step of its own.
    QCOMPARE(undo->text(), QStringLiteral("&Ongedaan maken: typen in rij 2, kolom 1"));
    QCOMPARE(redo->text(), QStringLiteral("&Opnieuw: aantal rijen 4"));
    QVERIFY(FBoxes->Seen().empty());
}

void TypedKeptTest::rowCountBoxLeavesUndoKeysToTheWindow() {
    // The box's own text undo would only give back its last text, as a new
    // change of N; the window's steps reach past it to the typing before.
    FillNumbered(2);
    Type("GridInpMatrix", 1, 2, QStringLiteral("7"));
    auto* box = Find<SpinEdit>("EditRowCount");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    SetOrder(4);
    // The keys go to the box itself, which has the focus. The first undo takes N from 4 back to 2,
    // and the second, sent to the same box, reaches the typing and turns 7 into 21.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FWindow->State().FRowCount, 2);
    QCOMPARE(box->Value(), 2);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FWindow->State().A(2, 1), Extended(21));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(FWindow->State().A(2, 1), Extended(7));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FWindow->State().FRowCount, 4);
    QCOMPARE(box->Value(), 4);
    // Both steps have been redone, so none is left.
    QVERIFY(!Find<QAction>("MnuEditRedo")->isEnabled());
}

void TypedKeptTest::undoingAnOpenGivesBackTheSystemAndName() {
    FillNumbered(3);
    // Saved first, so the open has no changes to ask about; the test ends by checking that no box
    // came up.
    QVERIFY(FWindow->Model().SaveAs(Path("three.dat")));
    Write(Path("example.dat"), ExampleFile());
    FWindow->OpenFromOutside(Path("example.dat"));
    QCOMPARE(FWindow->State().FRowCount, 2);
    QVERIFY(FWindow->Model().Rounded().FSolved);
    auto* undo = Find<QAction>("MnuEditUndo");
    QCOMPARE(undo->text(), QStringLiteral("&Undo open example.dat"));
    undo->trigger();
    QCOMPARE(FWindow->FileName(), Path("three.dat"));
    QCOMPARE(FWindow->State().FRowCount, 3);
    // The inner parentheses keep the macro from taking the commas between the braces as separators
    // of its arguments.
    QCOMPARE(Rows(), (QStringList{"100 12 13 | 14", "21 100 23 | 24", "31 32 100 | 34"}));
    // No star: the system is again the one saved as three.dat.
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("three.dat - Gauss-Jordan matrix elimination"));
    // Undoing the open leaves the file on disk alone.
    QCOMPARE(Contents(Path("example.dat")), ExampleFile());
    Find<QAction>("MnuEditRedo")->trigger();
    QCOMPARE(FWindow->FileName(), Path("example.dat"));
    QCOMPARE(Grid("GridInpVector")->Cells(1, 2), QStringLiteral("-0.25"));
    QVERIFY(FBoxes->Seen().empty());
}

QTEST_MAIN(TypedKeptTest)
#include "typed_kept_test.moc"
