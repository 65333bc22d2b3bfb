// Drives New, Open, Save and Save As of the real main window through their
// menu items and file dialogs, on real files in a temporary folder.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// One row per equation, with the right-hand side last: 2a - b = 3 and 0.5a + 4b = -0.25. These
// values are exact in binary, so they can be compared for equality after a trip through text.
const Extended ExampleValues[2][3] = {{2, -1, 3}, {0.5L, 4, -0.25L}};

// The Open and the Save As dialog are both expected to offer this same list, in this order.
const QStringList Filters{QStringLiteral("data files (*.dat)"), QStringLiteral("all files (*.*)")};

} // namespace

// Each test queues its answers in a ModalAnswerer before it runs a menu command, because a modal
// dialog holds up the command until it is answered. Afterwards Done tells whether the queued
// answers were used, Seen keeps the dialogs in the order they appeared, and the window's state and
// the files on disk are compared with what the answers should have led to.
class FileCommandsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAsWritesTheExampleAndSaveRewritesIt();
    void replacingAFileAsksFirst_data();
    void replacingAFileAsksFirst();
    void saveDialogRefusesUnusableTargets_data();
    void saveDialogRefusesUnusableTargets();
    void failedSaveReportsAndKeepsTheName();
    void openReadsTheExampleAndSolvesIt();
    void openFailures_data();
    void openFailures();
    void cancelledDialogsChangeNothing();
    void newForgetsTheFileAndClearsTheSystem();

private:
    void EnterExample();
    void OpenExample();
    void VerifyExampleState();
    QString FileNamePanel() const {
        return Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelFileName).Text;
    }
    // The menu item and the button are one command: both follow the file name at once.
    void VerifySaveEnabled(bool enabled) const {
        // A failed check in a helper returns from the helper alone: the calling test is marked as
        // failed but goes on with its next line.
        QCOMPARE(Find<QToolButton>("BtnFileSave")->isEnabled(), enabled);
        QCOMPARE(Find<QAction>("MnuFileSave")->isEnabled(), enabled);
    }
};

// Qt Test calls this before each test function and before each data row, so a file left by one
// case cannot be met by the next.
void FileCommandsTest::init() {
    MakeFolder();
    ShowWindow(Setup());
}

void FileCommandsTest::cleanup() {
    TearDownWindow();
    // The override cursor belongs to the application and not to the window, so it can be checked
    // after the window is gone, and one left behind would reach into the next case.
    QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor outlived a command");
}

// Puts in by hand the system that ExampleValues holds. The grids take the column before the row,
// the reverse of A(i, j): the -1 typed at column 2, row 1 is A(1, 2).
void FileCommandsTest::EnterExample() {
    SetOrder(2);
    Type("GridInpMatrix", 1, 1, QStringLiteral("2"));
    Type("GridInpMatrix", 2, 1, QStringLiteral("-1"));
    Type("GridInpMatrix", 1, 2, QStringLiteral("0.5"));
    Type("GridInpMatrix", 2, 2, QStringLiteral("4"));
    Type("GridInpVector", 1, 1, QStringLiteral("3"));
    Type("GridInpVector", 1, 2, QStringLiteral("-0.25"));
}

// Leaves the window with the example loaded and example.dat as its file. The answerer ends with
// this helper, so the one a caller creates next starts with an empty list of dialogs.
void FileCommandsTest::OpenExample() {
    Write(Path(QStringLiteral("example.dat")), ExampleFile());
    ModalAnswerer script;
    script.ChooseFile(Path(QStringLiteral("example.dat")));
    Run("MnuFileOpen");
    QVERIFY(script.Done());
    QCOMPARE(script.Seen().size(), 1);
}

// A counts from 1 and the array from 0: A(2, 1) is compared with ExampleValues[1][0], which is
// 0.5. Column 3 is the right-hand side.
void FileCommandsTest::VerifyExampleState() {
    const EquationState& state = FWindow->State();
    QCOMPARE(state.FRowCount, 2);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(state.A(i, j), ExampleValues[i - 1][j - 1]);
}

void FileCommandsTest::saveAsWritesTheExampleAndSaveRewritesIt() {
    EnterExample();
    VerifySaveEnabled(false);
    {
        // Without a file name Save touches nothing and asks nothing.
        ModalAnswerer script;
        Run("MnuFileSave");
        // Lets events that the command may have queued run first, so a dialog opened with a delay
        // would still be noticed.
        QApplication::processEvents();
        QVERIFY(script.Seen().isEmpty());
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList());
    }

    const QString saved = Path(QStringLiteral("example.dat"));
    ModalAnswerer script;
    script.ChooseFile(Path(QStringLiteral("example"))); // the dialog adds "dat"
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(script.Seen().size(), 1);
    const ShownDialog& dialog = script.Seen().first();
    QCOMPARE(dialog.Title, QStringLiteral("Save As"));
    QCOMPARE(dialog.Filters, Filters);
    QCOMPARE(dialog.DefaultSuffix, QStringLiteral("dat"));
    QCOMPARE(dialog.FileName, QString());

    QCOMPARE(Contents(saved), ExampleFile());
    // The order takes 3 bytes with its line end. Each of the six values takes 25: one place for
    // the sign, 16 for the digits and point, 6 for the exponent and 2 for the line end. That makes
    // 3 + 6 x 25 = 153.
    QCOMPARE(Contents(saved).size(), 153);
    QCOMPARE(FWindow->FileName(), saved);
    VerifySaveEnabled(true);
    QCOMPARE(FileNamePanel(), saved);

    // Save goes to the same file without a dialog.
    Type("GridInpMatrix", 1, 1, QStringLiteral("5"));
    Run("MnuFileSave");
    QApplication::processEvents();
    // The count includes the earlier Save As dialog, so 1 means that Save opened none.
    QCOMPARE(script.Seen().size(), 1);
    QCOMPARE(Contents(saved).split('\n').at(1), QByteArray(" 5.00000000000000E+0000\r"));

    // The dialog opens on the current file.
    script.Cancel();
    Run("MnuFileSaveAs");
    QCOMPARE(script.Seen().size(), 2);
    QCOMPARE(script.Seen().at(1).FileName, QStringLiteral("example.dat"));
    QCOMPARE(script.Seen().at(1).Directory, QDir(FDir->path()).absolutePath());
    // Cancelling keeps the file name, so a later Save still has its target.
    QCOMPARE(FWindow->FileName(), saved);
}

void FileCommandsTest::replacingAFileAsksFirst_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("replacing confirmed") << true;
    // Declining leaves the dialog open; cancelling it then keeps everything.
    QTest::newRow("replacing declined") << false;
}

void FileCommandsTest::replacingAFileAsksFirst() {
    QFETCH(bool, replace);
    const QString target = Path(QStringLiteral("old.dat"));
    Write(target, "earlier contents");
    EnterExample();
    ModalAnswerer script;
    script.ChooseFile(target);
    if (replace) {
        // Yes ends the dialog, so no further answer is queued. An answer left over would make Done
        // fail.
        script.Press(QMessageBox::Yes);
    } else {
        script.Press(QMessageBox::No).Cancel();
    }
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    // Entry 0 is the Save As dialog itself and entry 1 the question it raises.
    QVERIFY2(script.Seen().at(1).Text.contains(QStringLiteral("already exists")),
             qPrintable(script.Seen().at(1).Text));
    QCOMPARE(Contents(target), replace ? ExampleFile() : QByteArray("earlier contents"));
    // The system was typed and never saved, so after declining there is no name to fall back on
    // and Save stays disabled.
    QCOMPARE(FWindow->FileName(), replace ? target : QString());
    VerifySaveEnabled(replace);
}

void FileCommandsTest::saveDialogRefusesUnusableTargets_data() {
    // The column "exists" decides two things: whether the target is written beforehand, and
    // whether the question about replacing it comes before the refusal.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("read-only file") << "locked.dat" << true << "read-only";
    QTest::newRow("missing folder") << "missing/new.dat" << false << "Path does not exist";
}

void FileCommandsTest::saveDialogRefusesUnusableTargets() {
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, refusal);
    const QString target = Path(name);
    if (exists) {
        Write(target, "kept");
        // Taking away write permission after the contents are written makes the file read-only for
        // its owner too.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    EnterExample();
    ModalAnswerer script;
    script.ChooseFile(target);
    if (exists)
        script.Press(QMessageBox::Yes);
    // The refusal, then the dialog again on the refused name, cancelled.
    script.Press(QMessageBox::Ok).Cancel();
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    const QList<ShownDialog>& seen = script.Seen();
    // For the existing file these are the dialog, the replace question, the refusal and the dialog
    // again, 4 in all. The missing folder raises no replace question, which leaves 3. Either way
    // the refusal is the last but one.
    QCOMPARE(seen.size(), exists ? 4 : 3);
    QVERIFY2(seen.at(seen.size() - 2).Text.contains(refusal), qPrintable(seen.at(seen.size() - 2).Text));
    QCOMPARE(seen.last().Title, QStringLiteral("Save As"));
    QCOMPARE(seen.last().FileName, QFileInfo(target).fileName());
    // Contents answers "<missing>" for a file that is not there, so the second case also proves
    // that nothing was created.
    QCOMPARE(Contents(target), exists ? QByteArray("kept") : QByteArray("<missing>"));
    QCOMPARE(FWindow->FileName(), QString());
}

void FileCommandsTest::failedSaveReportsAndKeepsTheName() {
    QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("sub")));
    const QString target = Path(QStringLiteral("sub/system.dat"));
    EnterExample();
    ModalAnswerer script;
    script.ChooseFile(target);
    Run("MnuFileSaveAs");
    // Proves that the path was good at first, so the later failure comes from the folder and not
    // from the name.
    QCOMPARE(Contents(target), ExampleFile());

    // The folder goes away and a plain file takes its name: the save cannot
    // even begin, whoever runs the test.
    QVERIFY(QDir(FDir->path()).rename(QStringLiteral("sub"), QStringLiteral("moved")));
    Write(Path(QStringLiteral("sub")), "in the way");
    Type("GridInpMatrix", 1, 1, QStringLiteral("7"));
    // The same answerer is still in use: its first answer went to the dialog, and this one is for
    // the message that Save is about to raise.
    script.Press(QMessageBox::Ok);
    Run("MnuFileSave");
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    QCOMPARE(script.Seen().size(), 2);
    const ShownDialog& message = script.Seen().at(1);
    QCOMPARE(message.Text, QStringLiteral("Unable to save data"));
    QCOMPARE(message.Icon, QMessageBox::NoIcon);
    QCOMPARE(message.Title, QStringLiteral("Gauss-Jordan matrix elimination"));
    // The name outlives the failure, so Save can be tried again on the same target.
    QCOMPARE(FWindow->FileName(), target);
    // The moved file still holds the first coefficient 2 and not the 7 typed since: the failed
    // save touched neither it nor the file in the way.
    QCOMPARE(Contents(Path(QStringLiteral("moved/system.dat"))), ExampleFile());
    QCOMPARE(Contents(Path(QStringLiteral("sub"))), QByteArray("in the way"));
}

void FileCommandsTest::openReadsTheExampleAndSolvesIt() {
    Write(Path(QStringLiteral("example.dat")), ExampleFile());
    ModalAnswerer script;
    script.ChooseFile(Path(QStringLiteral("example.dat")));
    Run("MnuFileOpen");
    QVERIFY(script.Done());
    QCOMPARE(script.Seen().size(), 1); // a solvable system: no message
    QCOMPARE(script.Seen().first().Title, QStringLiteral("Open"));
    QCOMPARE(script.Seen().first().Filters, Filters);
    QCOMPARE(script.Seen().first().DefaultSuffix, QString());

    VerifyExampleState();
    // Opening also solves: no test step presses the Solve button.
    QVERIFY(FWindow->Model().Rounded().FSolved);
    QCOMPARE(FWindow->FileName(), Path(QStringLiteral("example.dat")));
    VerifySaveEnabled(true);
    QCOMPARE(FileNamePanel(), Path(QStringLiteral("example.dat")));
    QCOMPARE(Find<SpinEdit>("EditRowCount")->Value(), 2);
    // The text is compared with the window's own formatting, as precision and display form decide
    // how 0.5 is written. Column 1, row 2 is A(2, 1).
    QCOMPARE(Find<StringGrid>("GridInpMatrix")->Cells(1, 2), FWindow->FormatValue(0.5L));
    QCOMPARE(Find<StringGrid>("GridInpVector")->Cells(1, 2), FWindow->FormatValue(-0.25L));
    QVERIFY(!Find<StringGrid>("GridSolution")->Cells(1, 1).isEmpty());

    // The dialog opens on the current file.
    script.Cancel();
    Run("MnuFileOpen");
    // The answerer has kept the first dialog as entry 0, so the second opening is entry 1.
    QCOMPARE(script.Seen().at(1).FileName, QStringLiteral("example.dat"));
}

void FileCommandsTest::openFailures_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reported"); // as an error that ended the command
    QTest::addColumn<int>("order");     // 0: the earlier system stays in force

    // Stands for a file that is never written. An empty byte array could not serve, because an
    // empty file is a case of its own below.
    const QByteArray none = "<none>";
    QTest::newRow("missing file") << none << "File not found." << true << 0;
    QTest::newRow("order not an integer")
        << QByteArray("3.0\r\n1\r\n") << "File format or data incorrect." << true << 0;
    // The accepted orders run from 2 to 25, so 1 and 26 test the values just outside both ends.
    QTest::newRow("order 1, below the range")
        << QByteArray("1\r\n5\r\n5\r\n") << "File format or data incorrect." << true << 0;
    QTest::newRow("order 26, above the range")
        << QByteArray("26\r\n") << "File format or data incorrect." << true << 0;
    QTest::newRow("empty file reads order 0")
        << QByteArray() << "File format or data incorrect." << true << 0;
    // Read aside first: a bad value halfway leaves no half-replaced system.
    QTest::newRow("value with a comma") << QByteArray("2\r\n9\r\n1,5\r\n1\r\n1\r\n1\r\n1\r\n")
                                        << "File format or data incorrect." << true << 0;
    // The matrix comes first, row by row, and then the right-hand sides: rows 0 1 and 0 1 with 1
    // and 2. Subtracting the rows gives 0 = 1 - 2 = -1. The file itself is sound, so the new
    // system stays loaded.
    QTest::newRow("zero first column")
        << QByteArray("2 0 1 0 1 1 2") << "No solution: R1 - R2 gives 0 = -1" << false << 2;
    // Rounded results only: exact ones are had without the overflow.
    QTest::newRow("overflow in the elimination")
        << QByteArray("2 1E-4000 1E4000 1E4000 1 1 1") << "Floating point overflow." << true << 2;
    // The determinant is 1E-4000 x 1 - 1E4000 x 1E4000, about -1E8000, while an 80-bit number ends
    // near 1E4932. Exact arithmetic has no such limit, so the same file gives results and no
    // message.
    QTest::newRow("exact results past the overflow")
        << QByteArray("2 1E-4000 1E4000 1E4000 1 1 1") << QString() << false << 2;
    // Order 3 needs 3 x 4 = 12 values and the file has 9, which make up the identity matrix. The
    // three right-hand sides are the ones filled with 0.
    QTest::newRow("file ends early: zeros, and how many were missing")
        << QByteArray("3 1 0 0 0 1 0 0 0 1")
        << "The file holds 9 of the 12 values of a system of 3 rows: the last 3 were missing and are 0."
        << false << 3;
}

void FileCommandsTest::openFailures() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QFETCH(bool, reported);
    QFETCH(int, order);
    // The switch depends on the row's name: a row whose name begins with "overflow" runs with
    // exact results off. Trigger toggles the option, so this counts on it being on at the start.
    // Keep this in mind when renaming rows.
    if (QByteArray(QTest::currentDataTag()).startsWith("overflow"))
        Find<QAction>("MnuOptExact")->trigger();
    OpenExample();
    const QString earlier = Path(QStringLiteral("example.dat"));
    // Kept as displayed text, so a change in what the grid shows is noticed as well as a change in
    // the stored value.
    const QString earlierCell = Find<StringGrid>("GridInpMatrix")->Cells(1, 1);

    const QString chosen = Path(QStringLiteral("chosen.dat"));
    // Without this write the dialog still returns the path, and the command finds no file there.
    if (contents != "<none>")
        Write(chosen, contents);
    ModalAnswerer script;
    script.ChooseFile(chosen);
    if (!message.isEmpty())
        script.Press(QMessageBox::Ok);
    Run("MnuFileOpen");
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    // The first text belongs to the Open dialog and is dropped. What remains has to be exactly the
    // expected message, or nothing.
    QCOMPARE(script.Texts().mid(1), message.isEmpty() ? QStringList() : QStringList{message});
    // An error that ended the command shows the critical icon; a remark about a system that was
    // loaded shows none.
    if (!message.isEmpty())
        QCOMPARE(script.Seen().last().Icon, reported ? QMessageBox::Critical : QMessageBox::NoIcon);
    // A file that is no system: the second part says which file and why.
    if (message.startsWith(QStringLiteral("File format")))
        QVERIFY2(script.Seen().last().Details.contains(QFileInfo(chosen).absoluteFilePath()),
                 qPrintable(script.Seen().last().Details));

    // The rejected file must leave no trace: values, results, file name, status panel and grid
    // text are still those of the example opened first.
    if (order == 0) {
        VerifyExampleState();
        QVERIFY(FWindow->Model().Rounded().FSolved);
        QCOMPARE(FWindow->FileName(), earlier);
        QCOMPARE(FileNamePanel(), earlier);
        QCOMPARE(Find<StringGrid>("GridInpMatrix")->Cells(1, 1), earlierCell);
    } else {
        // Here the system was taken over before the trouble arose, so order and file name are the
        // new ones even when the elimination overflowed.
        QCOMPARE(FWindow->State().FRowCount, order);
        QCOMPARE(FWindow->FileName(), chosen);
        // Results shown, the elimination's or exact ones; a file that ended
        // early is solved as read, and only says so.
        const bool endedEarly = message.startsWith(QLatin1String("The file holds"));
        QCOMPARE(!Find<StringGrid>("GridSolution")->Cells(1, 1).isEmpty(), message.isEmpty() || endedEarly);
        // The asterisk marks unsaved work: after an early end the window holds zeros that the file
        // lacks. The other systems match their files.
        QCOMPARE(FWindow->windowTitle().startsWith(QLatin1Char('*')), endedEarly);
    }
}

void FileCommandsTest::cancelledDialogsChangeNothing() {
    OpenExample();
    const QByteArray before = Contents(Path(QStringLiteral("example.dat")));
    ModalAnswerer script;
    // One cancel for each of the two commands below; Done then shows that both dialogs really
    // opened.
    script.Cancel().Cancel();
    Run("MnuFileOpen");
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(script.Seen().size(), 2);
    VerifyExampleState();
    QCOMPARE(FWindow->FileName(), Path(QStringLiteral("example.dat")));
    QCOMPARE(Contents(Path(QStringLiteral("example.dat"))), before);
}

void FileCommandsTest::newForgetsTheFileAndClearsTheSystem() {
    OpenExample();
    // No answers are queued, so this one just records. The example is unchanged since it was
    // opened, so no question about saving is expected either.
    ModalAnswerer script;
    Run("MnuFileNew");
    QApplication::processEvents();
    // 0 = 0 in every row: infinitely many solutions, which is no error.
    QVERIFY(script.Seen().isEmpty());
    QCOMPARE(FWindow->FileName(), QString());
    VerifySaveEnabled(false);
    QCOMPARE(FileNamePanel(), QString());
    const EquationState& state = FWindow->State();
    QCOMPARE(state.FRowCount, 2);
    // The flag stays false although the grid has something to show, because a system with free
    // unknowns has no single solution.
    QVERIFY(!state.FSolved);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(state.A(i, j), Extended{0});
    // Every unknown is free: x0 is 0, beside a column for each.
    QCOMPARE(Find<StringGrid>("GridSolution")->Cells(1, 1).trimmed(), QStringLiteral("0"));
    // Columns count from 0: the leading column, x0 in column 1 and one for each of the two free
    // unknowns, so 1 + 1 + 2 = 4.
    QCOMPARE(Find<StringGrid>("GridSolution")->ColCount(), 4);
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
