// What the user typed or opened is neither changed nor hidden behind their
// back, tried on the real window: a refused text survives every refill, a new
// order keeps the constants, an opened system that overflows is still
// reported whole, the results status follows the language, each editing of a
// cell is its own undo step, and a click selects a cell's text for typing over.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kovrin;
using namespace kovrin::test;

// Drives a real window through the fixture: init sets up a dialog answerer and then the window,
// each test fills the grid, types or clicks as a user would, and compares what the cells show with
// what the state holds. Slots ending in _data supply rows for the slot of the same name, and init
// and cleanup run around every row, so each starts with a new window. Two coordinate orders meet
// here: the grid calls take column then row, State().A takes row then column.
class ValuesShownTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedTextSurvivesEveryRefill_data();
    void refusedTextSurvivesEveryRefill();
    void newOrderKeepsTheConstants();
    void overflowingFileStillReportsItsValues();
    void resultsStatusFollowsTheLanguage();
    void eachEditingOfACellIsItsOwnStep_data();
    void eachEditingOfACellIsItsOwnStep();
    void clickSelectsAndTypingReplaces_data();
    void clickSelectsAndTypingReplaces();

private:
    // Off the diagonal a value spells its row and column, so a misplaced one shows at once: for n
    // = 3 row 2 reads 21 100 23, with the constant 24 from column n + 1. The large diagonal keeps
    // the system solvable.
    void FillNumbered(int n) {
        Fill(n, [](int i, int j) { return QString::number(i == j ? 100 : 10 * i + j); });
    }

    std::unique_ptr<ModalAnswerer> FBoxes;
};

// The answerer is made before the window and cleanup drops it after the window, so it covers the
// window's whole life.
void ValuesShownTest::init() {
    FBoxes = std::make_unique<ModalAnswerer>(ModalAnswerer::Beyond::Answer);
    ShowInFreshFolder();
}

void ValuesShownTest::cleanup() {
    TearDownWindow();
    FBoxes.reset();
}

using WindowAction = std::function<void(WindowFixture&, TMainWindow&)>;
Q_DECLARE_METATYPE(WindowAction)

void ValuesShownTest::refusedTextSurvivesEveryRefill_data() {
    QTest::addColumn<WindowAction>("action");
    QTest::newRow("a block pasted elsewhere") << WindowAction([](WindowFixture&, TMainWindow& window) {
        Session::PasteOutcome outcome =
            window.Model().Paste(3, 1, {{QStringLiteral("5"), QStringLiteral("6")}});
        QVERIFY(outcome.Pasted);
    });
    QTest::newRow("a larger order") << WindowAction(
        [](WindowFixture&, TMainWindow& window) { window.Model().SetOrder(4); });
    QTest::newRow("another display form") << WindowAction(
        [](WindowFixture&, TMainWindow& window) { window.Model().SetDisplayMode(DisplayExponent); });
    QTest::newRow("another language") << WindowAction([](WindowFixture&, TMainWindow& window) {
        window.findChild<QAction*>(QStringLiteral("MnuOptLngNL"))->trigger();
    });
    // The latest step is the 7 typed at (1, 1) after the refused text, so the undo brings back the
    // 100 there and must leave the refused cell alone.
    QTest::newRow("an undo of another step") << WindowAction([](WindowFixture&, TMainWindow& window) {
        window.findChild<QAction*>(QStringLiteral("MnuEditUndo"))->trigger();
        QCOMPARE(window.State().A(1, 1), Extended(100));
    });
    QTest::newRow("a solve") << WindowAction(
        [](WindowFixture&, TMainWindow& window) { window.Model().Solve(); });
}

void ValuesShownTest::refusedTextSurvivesEveryRefill() {
    QFETCH(WindowAction, action);
    FillNumbered(3);
    // The entry rule stores each key that makes a number: 4, then refuses.
    Type("GridInpMatrix", 1, 2, QStringLiteral("4:5x"));
    Type("GridInpMatrix", 1, 1, QStringLiteral("7"));
    // The current cell moves off the refused one, so that its text has to come from the grid's own
    // record and not from an open editor.
    Grid("GridInpMatrix")->SetCurrentCell(3, 3);
    action(*this, *FWindow);
    FWindow->RefreshView();
    StringGrid* matrix = Grid("GridInpMatrix");
    QCOMPARE(matrix->Cells(1, 2), QStringLiteral("4:5x"));
    QVERIFY(matrix->Model().Refused(1, 2));
    // Cell (1, 2) is column 1, row 2, hence A(2, 1). The state holds the last number accepted, 4,
    // while the cell goes on showing the whole text.
    QCOMPARE(FWindow->State().A(2, 1), Extended(4));
    // Solve and Save still refuse, and the editor comes back to the text.
    FBoxes->Press(QMessageBox::Ok);
    matrix->SetCurrentCell(3, 3);
    QTest::keyClick(matrix->Editor(), Qt::Key_Return);
    QVERIFY(FBoxes->Done());
    QCOMPARE(FBoxes->Seen().size(), 1);
    QCOMPARE(matrix->Editor()->text(), QStringLiteral("4:5x"));
    // Corrected, the text is gone for good.
    QTest::keyClicks(matrix->Editor(), QStringLiteral("0") +
                                           QChar::fromLatin1(FWindow->Model().NumberSeparators().Decimal) +
                                           QStringLiteral("8"));
    FWindow->RefreshView();
    QVERIFY(!matrix->Model().Refused(1, 2));
    QCOMPARE(FWindow->State().A(2, 1), Extended(0.8L));
}

void ValuesShownTest::newOrderKeepsTheConstants() {
    FillNumbered(3);
    SetOrder(4);
    // The new column goes in before the constants, not after them: 14 moves from column 4 to
    // column 5 and a zero takes its old place.
    QCOMPARE(Rows(),
             (QStringList{"100 12 13 0 | 14", "21 100 23 0 | 24", "31 32 100 0 | 34", "0 0 0 0 | 0"}));
    SetOrder(2);
    QCOMPARE(Rows(), (QStringList{"100 12 | 14", "21 100 | 24"}));
    // One undo step each way.
    Run("MnuEditUndo");
    Run("MnuEditUndo");
    // The first undo returns to order 4 and the second to order 3, which also brings back what
    // order 2 had cut off, such as the 13 and the whole third row.
    QCOMPARE(Rows(), (QStringList{"100 12 13 | 14", "21 100 23 | 24", "31 32 100 | 34"}));
    Run("MnuEditRedo");
    QCOMPARE(Rows().size(), 4);
    QCOMPARE(Rows().first(), QStringLiteral("100 12 13 0 | 14"));
}

void ValuesShownTest::overflowingFileStillReportsItsValues() {
    Run("MnuOptExact"); // the 80-bit run only
    QVERIFY(!FWindow->Model().ExactEnabled());
    const QString name = Path(QStringLiteral("huge.dat"));
    // Order 3 takes nine coefficients and three constants, so 7 and 8 are two values left over,
    // the 2 looked for in the first message. Each 1E3000 fits an 80-bit number, whose limit is
    // near 1.2E4932, but the product of two, 1E6000, does not.
    Write(name, "3 1E3000 0 0 0 1E3000 0 0 0 1E3000 1 1 1 7 8");
    ModalAnswerer& script = *FBoxes;
    script.ChooseFile(name);
    script.Press(QMessageBox::Ok);
    script.Press(QMessageBox::Ok);
    Run("MnuFileOpen");
    QVERIFY(script.Done());
    // The first text belongs to the file dialog; the two message boxes remain, in the order they
    // came up.
    const QStringList texts = script.Texts().mid(1);
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.at(0).contains(QStringLiteral("2")), qPrintable(texts.at(0)));
    QCOMPARE(texts.at(1), QStringLiteral("Floating point overflow."));
    QCOMPARE(script.Seen().last().Icon, QMessageBox::Critical);
    QCOMPARE(FWindow->FileName(), name);
    const QAction* recent = Find<QAction>("MnuFileRecent1");
    QVERIFY(recent->isVisible());
    QCOMPARE(recent->data().toString(), name);
}

void ValuesShownTest::resultsStatusFollowsTheLanguage() {
    FillNumbered(2);
    Solve();
    auto* status = Find<StatusPanels>("StatusBar");
    // Reads the last panel afresh on every call. Solve runs once, so the later texts must come
    // from translating the status and not from a new result.
    const auto source = [status] { return status->Panels(status->Count() - 1).Text; };
    QCOMPARE(source(), QStringLiteral("Exact results"));
    FWindow->Model().SetDecimalSeparator(',');
    Run("MnuOptLngNL");
    QCOMPARE(source(), QStringLiteral("Exacte resultaten"));
    FWindow->Model().SetDecimalSeparator('.');
    Run("MnuOptLngUS");
    QCOMPARE(source(), QStringLiteral("Exact results"));
}

void ValuesShownTest::eachEditingOfACellIsItsOwnStep_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("away");
    QTest::newRow("Tab to the next cell and back") << 1 << 0;
    QTest::newRow("Tab out of the grid and back") << 2 << 0;
    QTest::newRow("a click on the other grid and back") << 2 << 1;
}

void ValuesShownTest::eachEditingOfACellIsItsOwnStep() {
    QFETCH(int, col);
    QFETCH(int, away);
    FillNumbered(2);
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SetCurrentCell(col, 2);
    matrix->Editor()->setFocus();
    QTest::keyClicks(matrix->Editor(), QStringLiteral("5"));
    if (away == 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The editor is one widget that moves with the current cell, so after a Tab within the
        // grid the focus can look unchanged and the column alone tells that the cell was left.
        QVERIFY(QApplication::focusWidget() != matrix->Editor() || matrix->Col() != col);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        StringGrid* vector = Grid("GridInpVector");
        QTest::mouseClick(vector->viewport(), Qt::LeftButton, {},
                          vector->visualRect(vector->model()->index(0, 0)).center());
        QCOMPARE(QApplication::focusWidget(), vector->Editor());
        QTest::mouseClick(matrix->Editor(), Qt::LeftButton, {}, matrix->Editor()->rect().center());
    }
    QCOMPARE(QApplication::focusWidget(), matrix->Editor());
    QCOMPARE(QPoint(matrix->Col(), matrix->Row()), QPoint(col, 2));
    QTest::keyClicks(matrix->Editor(), QStringLiteral("7"));
    QCOMPARE(FWindow->State().A(2, col), Extended(7));
    Run("MnuEditUndo");
    QCOMPARE(FWindow->State().A(2, col), Extended(5));
    Run("MnuEditUndo");
    // Two undos for two visits: 7 goes back to 5, then 5 to the filled value, 100 on the diagonal
    // or 21 in column 1. Had both visits merged into one step, the first undo would skip the 5.
    QCOMPARE(FWindow->State().A(2, col), Extended(col == 2 ? 100 : 21));
}

void ValuesShownTest::clickSelectsAndTypingReplaces_data() {
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a click on another cell") << false << false << "9";
    QTest::newRow("a click on the current cell") << true << false << "9";
    QTest::newRow("a double click edits within the text") << true << true << "19";
}

void ValuesShownTest::clickSelectsAndTypingReplaces() {
    QFETCH(bool, current);
    QFETCH(bool, twice);
    QFETCH(QString, expected);
    Fill(2, [](int, int) { return QStringLiteral("1"); });
    StringGrid* matrix = Grid("GridInpMatrix");
    matrix->SetCurrentCell(current ? 1 : 2, 1);
    const QRect cell = matrix->visualRect(matrix->model()->index(0, 0));
    // The editor covers the current cell: a click there lands on it.
    QWidget* target = current ? static_cast<QWidget*>(matrix->Editor()) : matrix->viewport();
    // The point lies about three pixels inside the cell's right edge, converted from viewport to
    // target coordinates.
    const QPoint point = target->mapFrom(matrix->viewport(), cell.center() + QPoint(cell.width() / 2 - 3, 0));
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    if (twice) {
        // This reuses a point in the target's coordinates, which suits the editor because the row
        // with twice set also sets current. End then drops the selection and puts the caret behind
        // the 1, so 9 gives 19.
        QTest::mouseDClick(matrix->Editor(), Qt::LeftButton, {}, point);
        QTest::keyClick(matrix->Editor(), Qt::Key_End);
    }
    QCOMPARE(matrix->Col(), 1);
    QTest::keyClicks(matrix->Editor(), QStringLiteral("9"));
    QCOMPARE(matrix->Editor()->text().trimmed(), expected);
}

// The test class is defined in this source file, so the moc output has to be included below it for
// its slots to be found.
QTEST_MAIN(ValuesShownTest)
#include "values_shown_test.moc"
