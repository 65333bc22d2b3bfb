// The window over a user's day: the question before unsaved work is lost,
// files handed in from the command line and by a drop, an open whose
// elimination overflows, a failed Save As, where the settings go and how
// often they are written, Qt's own texts, and the focus after a dialog.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "session/command_line.h"
#include "session/program_files.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// How many times a file of that name was put in place in the folder, and
// how many times it was written where it stands, while the watcher lived.
class FolderWatch {
public:
    // The non-blocking flag lets Count stop once the queue is empty instead of waiting for another
    // event. If either call fails its result is negative, which Valid reports, so ask Valid before
    // trusting a count of zero.
    explicit FolderWatch(const QString& folder) : FFd(inotify_init1(IN_NONBLOCK)) {
        FWatch = inotify_add_watch(FFd, folder.toLocal8Bit().constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    // Closing the descriptor also ends the watch that belongs to it.
    ~FolderWatch() { close(FFd); }
    bool Valid() const { return FFd >= 0 && FWatch >= 0; }
    // Counts (moved in, written in place) for name.
    std::pair<int, int> Count(const QString& name) const {
        std::pair<int, int> counts{0, 0};
        // The kernel writes inotify_event records into these bytes and they are read in place, so
        // the buffer needs that type's alignment.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            // Reading takes the events off the queue, so a second Count would see just what
            // happened since the first.
            const ssize_t got = read(FFd, buffer, sizeof buffer);
            if (got <= 0)
                return counts;
            // One read can deliver several events of different lengths, so the loop steps from
            // record to record until the bytes received are used up.
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events about the folder itself carry no name and have len 0. A temporary file
                // written beside the target has another name, so its writing is not counted; its
                // renaming to the target is, as a move.
                if (event->len > 0 && QString::fromLocal8Bit(event->name) == name) {
                    if (event->mask & IN_MOVED_TO)
                        ++counts.first;
                    if (event->mask & IN_CLOSE_WRITE)
                        ++counts.second;
                }
                // The name follows the fixed part, and len already includes its padding, so the
                // sum lands exactly on the next record.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int FFd;
    int FWatch = -1;
};

} // namespace

// Each test first writes the files it needs, then calls Start to show the window on that folder,
// lays down the answers for the dialogs to come and runs a command. Afterwards it checks the
// dialogs seen, the model's state, the title and the files on disk. The answers must be queued
// before the command, because its dialogs are answered while it runs.
class WindowLifeTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unsavedWorkIsAskedAbout_data();
    void unsavedWorkIsAskedAbout();
    void nothingUnsavedAsksNothing();
    void titleShowsTheFileAndUnsavedChanges();
    void overflowOnOpenShowsWhatTheStateHolds();
    void failedSaveAsKeepsTheEarlierName();
    void startFileOpensAsOpenDoes_data();
    void startFileOpensAsOpenDoes();
    void droppedFileOpensAfterTheQuestion_data();
    void droppedFileOpensAfterTheQuestion();
    void commandLineAnswersOnTheTerminal_data();
    void commandLineAnswersOnTheTerminal();
    void installedCopyKeepsSettingsInTheUsersFolder();
    void closeWritesTheSettingsOnce();
    void qtTextsFollowTheLanguage();
    void fontDialogOpensOnTheFaceShown();
    void fontDialogOkWithoutAChangeChangesNothing_data();
    void fontDialogOkWithoutAChangeChangesNothing();
    void fontDialogColorButtonFollowsTheLanguage();
    void focusReturnsToTheCellAfterADialog_data();
    void focusReturnsToTheCellAfterADialog();

private:
    void Start(const QString& startFile = {});
    void Drop(const QList<QUrl>& urls);
};

// Just the folder is made here, not the window: several tests have to put a settings file or a
// start file in place before the window reads it.
void WindowLifeTest::init() {
    MakeFolder();
}

// The override cursor belongs to the application, not to the window, so one left behind would
// survive the teardown and reach the next test. Checking here covers every test and every data
// row.
void WindowLifeTest::cleanup() {
    TearDownWindow();
    QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor outlived a command");
}

// Call this after the folder holds what the window should find at its start. Without an argument
// the start file is empty and none is opened.
void WindowLifeTest::Start(const QString& startFile) {
    WindowSetup setup = Setup();
    setup.StartFile = startFile;
    ShowWindow(std::move(setup));
}

// Plays a drag from outside as two events sent straight to the window. The mime data lives on this
// stack frame, so the window has to take the addresses out while it handles the drop; whatever it
// puts off until later must not lean on the event.
void WindowLifeTest::Drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = FWindow->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FWindow.get(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // As in a real drag, a window that turns down the enter event gets no drop at all.
    if (enter.isAccepted())
        QApplication::sendEvent(FWindow.get(), &drop);
}

// Each case types 9 into the first cell of an unsaved system, with or
// without a file name of its own, then runs a command that would lose it.
void WindowLifeTest::unsavedWorkIsAskedAbout_data() {
    QTest::addColumn<QString>("command"); // New, Open or Close
    QTest::addColumn<bool>("named");      // the system came from a file
    // Each word stands for one step of the script built in the test. BreakFile is the exception:
    // it answers no dialog but makes the test spoil the target file before the command runs.
    QTest::addColumn<QStringList>("answers");
    // For Close this is also the value that close() has to return.
    QTest::addColumn<bool>("goesOn");      // the command did its work
    QTest::addColumn<bool>("savedBefore"); // the typed value reached the file

    const QStringList cancel{QStringLiteral("Cancel")};
    const QStringList discard{QStringLiteral("Discard")};
    const QStringList save{QStringLiteral("Save")};
    QTest::newRow("New, Cancel keeps everything") << "New" << true << cancel << false << false;
    QTest::newRow("New, Discard clears") << "New" << true << discard << true << false;
    QTest::newRow("New, Save writes the file first") << "New" << true << save << true << true;
    QTest::newRow("New, Save without a name, Save As cancelled")
        << "New" << false << QStringList{"Save", "CancelDialog"} << false << false;
    QTest::newRow("New, Save without a name goes through Save As")
        << "New" << false << QStringList{"Save", "SaveAs"} << true << true;
    QTest::newRow("New, Save that fails keeps everything")
        << "New" << true << QStringList{"Save", "BreakFile", "Ok"} << false << false;
    QTest::newRow("Open, Cancel shows no dialog") << "Open" << true << cancel << false << false;
    QTest::newRow("Open, Discard then the file")
        << "Open" << true << QStringList{"Discard", "Choose"} << true << false;
    QTest::newRow("Open, Save then the file")
        << "Open" << true << QStringList{"Save", "Choose"} << true << true;
    QTest::newRow("Close, Cancel keeps the window") << "Close" << true << cancel << false << false;
    QTest::newRow("Close, Discard closes") << "Close" << true << discard << true << false;
    QTest::newRow("Close, Save writes and closes") << "Close" << true << save << true << true;
    QTest::newRow("Close, Save that fails keeps the window")
        << "Close" << true << QStringList{"Save", "BreakFile", "Ok"} << false << false;
    QTest::newRow("Close, Save As cancelled keeps the window")
        << "Close" << false << QStringList{"Save", "CancelDialog"} << false << false;
}

void WindowLifeTest::unsavedWorkIsAskedAbout() {
    QFETCH(QString, command);
    QFETCH(bool, named);
    QFETCH(QStringList, answers);
    QFETCH(bool, goesOn);
    QFETCH(bool, savedBefore);
    const QString file = Path(QStringLiteral("work.dat"));
    const QString other = Path(QStringLiteral("other.dat"));
    Write(other, "3 1 0 0 0 1 0 0 0 1 1 2 3");
    Start();
    // The file is opened through an answerer of its own, which is gone at the end of this block,
    // before the one for the command is made. In the unnamed cases work.dat does not exist yet.
    if (named) {
        Write(file, ExampleFile());
        ModalAnswerer open;
        open.ChooseFile(file);
        Run("MnuFileOpen");
        QVERIFY(open.Done());
    }
    Type("GridInpMatrix", 1, 1, QStringLiteral("9"));
    // Taken after the typing and before the command, so a later difference can come from the
    // command alone.
    const QByteArray before = Contents(file);

    ModalAnswerer script;
    for (const QString& answer : answers) {
        if (answer == QLatin1String("Save"))
            script.Press(QMessageBox::Save);
        else if (answer == QLatin1String("BreakFile"))
            continue;
        else if (answer == QLatin1String("Discard"))
            script.Press(QMessageBox::Discard);
        else if (answer == QLatin1String("Cancel"))
            script.Press(QMessageBox::Cancel);
        else if (answer == QLatin1String("CancelDialog"))
            script.Cancel();
        else if (answer == QLatin1String("SaveAs"))
            script.ChooseFile(file);
        else if (answer == QLatin1String("Choose"))
            script.ChooseFile(other);
        else if (answer == QLatin1String("Ok"))
            script.Press(QMessageBox::Ok);
    }
    // This waits until the file has been opened and changed, so that the window still holds its
    // name and goes to save there.
    if (answers.contains(QStringLiteral("BreakFile"))) {
        // The file's place is taken by a folder: the save cannot begin.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir(FDir->path()).mkdir(QStringLiteral("work.dat")));
    }
    if (command == QLatin1String("New"))
        Run("MnuFileNew");
    else if (command == QLatin1String("Open"))
        Run("MnuFileOpen");
    else
        QCOMPARE(FWindow->close(), goesOn);
    QVERIFY(script.Done());
    // This gives the Cancel rows their force: a file dialog coming up after Cancel would find no
    // answer in the script and be counted here.
    QCOMPARE(script.Unexpected(), 0);

    const ShownDialog& question = script.Seen().first();
    QCOMPARE(question.Text, QStringLiteral("Save changes?"));
    QCOMPARE(question.Title, QStringLiteral("Gauss-Jordan matrix elimination"));
    if (answers.contains(QStringLiteral("Ok")))
        QCOMPARE(script.Seen().last().Text, QStringLiteral("Unable to save data"));

    const QByteArray now = Contents(file);
    // The first line of a saved file is the order and the second is the first coefficient, the 9
    // just typed. Lines end in CR LF, so splitting at the line feed leaves the CR on. In the
    // BreakFile rows a folder stands in the file's place and there is nothing to compare.
    if (savedBefore)
        QCOMPARE(now.split('\n').value(1), QByteArray(" 9.00000000000000E+0000\r"));
    else if (!answers.contains(QStringLiteral("BreakFile")))
        QCOMPARE(now, before);

    if (command == QLatin1String("Close")) {
        QCOMPARE(FWindow->isVisible(), !goesOn);
        // The settings file appears when the window really closes; a close that was called off
        // must not have written it.
        QCOMPARE(QFile::exists(Path(QStringLiteral("kovrin.ini"))), goesOn);
    }
    if (!goesOn) {
        // Everything as it was: the typed value, the file name, the mark.
        QCOMPARE(FWindow->State().A(1, 1), Extended(9));
        QCOMPARE(Cell("GridInpMatrix", 1, 1), QStringLiteral("9"));
        QCOMPARE(FWindow->FileName(), named ? file : QString());
        QVERIFY(FWindow->Model().Modified());
        QVERIFY(FWindow->windowTitle().startsWith(QLatin1Char('*')));
    } else if (command == QLatin1String("New")) {
        QCOMPARE(FWindow->State().A(1, 1), Extended(0));
        QCOMPARE(FWindow->FileName(), QString());
    } else if (command == QLatin1String("Open")) {
        // The example file has order 2 and other.dat has order 3, so the order shows which of the
        // two systems is held.
        QCOMPARE(FWindow->State().FRowCount, 3);
        QCOMPARE(FWindow->FileName(), other);
    }
}

void WindowLifeTest::nothingUnsavedAsksNothing() {
    const QString file = Path(QStringLiteral("work.dat"));
    Write(file, ExampleFile());
    Start();
    ModalAnswerer script;
    script.ChooseFile(file);
    Run("MnuFileOpen");
    // Typed and typed back is no change.
    Type("GridInpMatrix", 1, 1, QStringLiteral("9"));
    // This is the value the cell already had, as is the 2 typed back below. Modified has to weigh
    // the contents against the file, not remember that something was typed, or New and close would
    // both ask.
    Type("GridInpMatrix", 2, 2, QStringLiteral("4"));
    Type("GridInpMatrix", 1, 1, QStringLiteral("2"));
    QVERIFY(!FWindow->Model().Modified());
    Run("MnuFileNew");
    QVERIFY(FWindow->close());
    QVERIFY(script.Done());
    // The one dialog seen is the Open dialog; neither New nor close added a question.
    QCOMPARE(script.Seen().size(), 1);
}

void WindowLifeTest::titleShowsTheFileAndUnsavedChanges() {
    Start();
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("Gauss-Jordan matrix elimination"));
    Type("GridInpMatrix", 1, 1, QStringLiteral("4"));
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("*Gauss-Jordan matrix elimination"));
    ModalAnswerer script;
    script.ChooseFile(Path(QStringLiteral("mine.dat")));
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("mine.dat - Gauss-Jordan matrix elimination"));
    Type("GridInpMatrix", 1, 1, QStringLiteral("5"));
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("*mine.dat - Gauss-Jordan matrix elimination"));
    // The language change has to rebuild the title from its parts: the star and the file name stay
    // and the program's title alone is translated.
    Find<QAction>("MnuOptLngNL")->trigger();
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("*mine.dat - Gauss-Jordan matrix eliminatie"));
    // The system has a name by now, so Save writes without a dialog and the star goes.
    Run("MnuFileSave");
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("mine.dat - Gauss-Jordan matrix eliminatie"));
}

void WindowLifeTest::overflowOnOpenShowsWhatTheStateHolds() {
    const QString first = Path(QStringLiteral("first.dat"));
    const QString huge = Path(QStringLiteral("huge.dat"));
    Write(first, "3 1 0 0 0 1 0 0 0 1 1 2 3");
    // Order 2 with the rows 1E-4000 1E4000 and 1E4000 1, constants 1 and 1. Every number fits an
    // 80-bit value, but the determinant would be about -1E8000, far past the limit near 1.2E4932.
    Write(huge, "2 1E-4000 1E4000 1E4000 1 1 1");
    Start();
    // Exact results would be had past the overflow.
    Find<QAction>("MnuOptExact")->trigger();
    ModalAnswerer script;
    script.ChooseFile(first);
    Run("MnuFileOpen");
    // The first system is solved on opening, so there are results on show. Without them the empty
    // cells checked further down would prove nothing about old results being cleared.
    QVERIFY(!Cell("GridSolution", 1, 1).isEmpty());

    script.ChooseFile(huge).Press(QMessageBox::Ok);
    Run("MnuFileOpen");
    QVERIFY(script.Done());
    QCOMPARE(script.Texts().last(), QStringLiteral("Floating point overflow."));
    // The window shows the system Save would write, under its name.
    QCOMPARE(Find<SpinEdit>("EditRowCount")->Value(), 2);
    // Cell (2, 1) is column 2, row 1, hence A(1, 2), the 1E4000 in the first row.
    QCOMPARE(Cell("GridInpMatrix", 2, 1), FWindow->FormatValue(FWindow->State().A(1, 2)));
    QCOMPARE(Cell("GridInpVector", 1, 2), FWindow->FormatValue(1));
    QVERIFY(Cell("GridSolution", 1, 1).isEmpty());
    QVERIFY(Cell("GridInverse", 1, 1).isEmpty());
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelDeterminant).Text, QString());
    // The status panel gives the full path, the title below just the file's own name.
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelFileName).Text, huge);
    QCOMPARE(FWindow->windowTitle(), QStringLiteral("huge.dat - Gauss-Jordan matrix elimination"));
}

void WindowLifeTest::failedSaveAsKeepsTheEarlierName() {
    const QString first = Path(QStringLiteral("first.dat"));
    const QString blocked = Path(QStringLiteral("blocked.dat"));
    Start();
    Type("GridInpMatrix", 1, 1, QStringLiteral("4"));
    // Save stays disabled without a file name, even though the system has been changed.
    QVERIFY(!Find<QToolButton>("BtnFileSave")->isEnabled());
    // The chosen name becomes a folder with a file in it once the dialog
    // has let it pass: the write cannot replace it.
    const auto chooseBlocked = [&](QDialog* dialog) {
        // Found by the object name in Qt's own file dialog, so this needs that dialog and not the
        // platform's native one. The steps keep this order: the folder is made after accept, since
        // a name that is already a folder would not be accepted as a file.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(blocked);
        QMetaObject::invokeMethod(dialog, "accept");
        QDir(FDir->path()).mkpath(QStringLiteral("blocked.dat/inside"));
    };
    ModalAnswerer script;
    script.Then(chooseBlocked).Press(QMessageBox::Ok);
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    QCOMPARE(script.Texts().last(), QStringLiteral("Unable to save data"));
    QCOMPARE(FWindow->FileName(), QString());
    QVERIFY(!Find<QToolButton>("BtnFileSave")->isEnabled());
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelFileName).Text, QString());
    // The folder has to go before the second round, because chooseBlocked again needs a free name
    // for the dialog to accept.
    QVERIFY(QDir(blocked).removeRecursively());

    // The second round starts from a system that has a name: the failed save must fall back to
    // first.dat, where the first round fell back to no name.
    script.ChooseFile(first);
    Run("MnuFileSaveAs");
    script.Then(chooseBlocked).Press(QMessageBox::Ok);
    Run("MnuFileSaveAs");
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    QCOMPARE(FWindow->FileName(), first);
    QVERIFY(Find<QToolButton>("BtnFileSave")->isEnabled());
    QCOMPARE(Find<StatusPanels>("StatusBar")->Panels(TMainWindow::PanelFileName).Text, first);
}

void WindowLifeTest::startFileOpensAsOpenDoes_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("order");
    QTest::newRow("a solvable file, no message") << ExampleFile() << QString() << 2;
    QTest::newRow("missing file") << QByteArray("<none>") << "File not found." << 3;
    QTest::newRow("order out of range") << QByteArray("26") << "File format or data incorrect." << 3;
    // The rows read 0 1 | 1 and 0 1 | 2, so subtracting the second from the first leaves 0 = 1 - 2
    // = -1. The file itself is well formed, so its system is taken, order 2, although it has no
    // solution.
    QTest::newRow("unsolvable file") << QByteArray("2 0 1 0 1 1 2") << "No solution: R1 - R2 gives 0 = -1"
                                     << 2;
}

void WindowLifeTest::startFileOpensAsOpenDoes() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QFETCH(int, order);
    const QString file = Path(QStringLiteral("given.dat"));
    if (contents != "<none>")
        Write(file, contents);
    // The answerer has to be there before Start, because the message can come up as part of the
    // start.
    ModalAnswerer script;
    if (!message.isEmpty())
        script.Press(QMessageBox::Ok);
    // Given relative to the folder the program starts in.
    const QString before = QDir::currentPath();
    // The working folder is changed just around Start. The name must therefore be made absolute
    // during it; resolved later, it would point into the restored folder. The full path expected
    // in FileName checks this.
    QDir::setCurrent(FDir->path());
    Start(QStringLiteral("given.dat"));
    QDir::setCurrent(before);
    // The opening may run from the event loop after the window is shown, so this waits. With no
    // message expected the script is done from the outset, and the extra round of events gives the
    // file time to open and a stray box time to appear.
    QTRY_VERIFY(script.Done());
    QApplication::processEvents();
    QCOMPARE(script.Unexpected(), 0);
    QCOMPARE(script.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(FWindow->State().FRowCount, order);
    // In these rows order 2 means that the file was taken and 3 that it was refused.
    const bool taken = order == 2;
    QCOMPARE(FWindow->FileName(), taken ? file : QString());
    // At order 2 the constants are column 3 of the state, so this compares the first constant on
    // show with A(1, 3).
    if (taken)
        QCOMPARE(Cell("GridInpVector", 1, 1), FWindow->FormatValue(FWindow->State().A(1, 3)));
}

void WindowLifeTest::droppedFileOpensAfterTheQuestion_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<bool>("opened");
    QTest::newRow("nothing unsaved: opened at once") << false << false << true;
    QTest::newRow("unsaved, discarded: opened") << true << true << true;
    QTest::newRow("unsaved, cancelled: nothing") << true << false << false;
}

void WindowLifeTest::droppedFileOpensAfterTheQuestion() {
    QFETCH(bool, typed);
    QFETCH(bool, discard);
    QFETCH(bool, opened);
    const QString file = Path(QStringLiteral("dropped.dat"));
    Write(file, ExampleFile());
    Start();
    if (typed)
        Type("GridInpMatrix", 1, 1, QStringLiteral("9"));
    ModalAnswerer script;
    if (typed)
        script.Press(discard ? QMessageBox::Discard : QMessageBox::Cancel);
    // Text and web addresses are no files.
    Drop({QUrl(QStringLiteral("https://example.org/a.dat"))});
    // Lets a delayed opening or question happen now. In the rows with unsaved work a question here
    // would use up the answer meant for the second drop.
    QApplication::processEvents();
    QCOMPARE(FWindow->FileName(), QString());
    // The web address comes first in the list, so the window has to pass over it to find the local
    // file.
    Drop({QUrl(QStringLiteral("https://example.org/a.dat")), QUrl::fromLocalFile(file)});
    QTRY_VERIFY(script.Done());
    QApplication::processEvents();
    QCOMPARE(script.Unexpected(), 0);
    QCOMPARE(FWindow->FileName(), opened ? file : QString());
    // The example file has order 2 and a new window order 3.
    QCOMPARE(FWindow->State().FRowCount, opened ? 2 : 3);
    // No editor takes a dropped file's address as text: the drop reaches the window.
    for (const QLineEdit* editor : FWindow->findChildren<QLineEdit*>())
        QVERIFY2(!editor->acceptDrops(), qPrintable(editor->objectName()));
}

void WindowLifeTest::commandLineAnswersOnTheTerminal_data() {
    QTest::addColumn<QStringList>("arguments");
    // True when the command line is to be answered with text on the terminal, for help and version
    // as well as for mistakes, and false when the window should open.
    QTest::addColumn<bool>("answers");
    QTest::newRow("no arguments") << QStringList{"kovrin"} << false;
    QTest::newRow("a file") << QStringList{"kovrin", "system.dat"} << false;
    QTest::newRow("--help") << QStringList{"kovrin", "--help"} << true;
    QTest::newRow("-h") << QStringList{"kovrin", "-h"} << true;
    QTest::newRow("--help-all") << QStringList{"kovrin", "--help-all"} << true;
    QTest::newRow("--version") << QStringList{"kovrin", "--version"} << true;
    QTest::newRow("-v after a file") << QStringList{"kovrin", "system.dat", "-v"} << true;
    // The word after -style belongs to it. Taken for a file name, Fusion would make two files with
    // a.dat, and two files are an error.
    QTest::newRow("Qt's own option and a file")
        << QStringList{"kovrin", "-style", "Fusion", "a.dat"} << false;
    // After -- an argument is a file name whatever it looks like.
    QTest::newRow("a file named like an option after --") << QStringList{"kovrin", "--", "--help"} << false;
    // Here -platform and -geometry each take the next word while -reverse takes none, which leaves
    // a.dat as the single file.
    QTest::newRow("Qt's options for every platform")
        << QStringList{"kovrin", "-platform", "xcb", "-geometry", "640x480+0+0", "-reverse", "a.dat"}
        << false;
    QTest::newRow("an unknown option") << QStringList{"kovrin", "--bogus"} << true;
    QTest::newRow("an unknown word after one dash") << QStringList{"kovrin", "-bogus", "a.dat"} << true;
    QTest::newRow("two files") << QStringList{"kovrin", "a.dat", "b.dat"} << true;
}

// Just the parsing is tried; no window is made. The first word in each list is the program's own
// name, as in argv.
void WindowLifeTest::commandLineAnswersOnTheTerminal() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, answers);
    QCOMPARE(CommandLine(arguments).Asked() == CommandAsked::Terminal, answers);
}

void WindowLifeTest::installedCopyKeepsSettingsInTheUsersFolder() {
    // Test mode sends the standard locations to a separate place, so the settings of whoever runs
    // the tests are left alone. It has to be on before the path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    const QString perUser =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/kovrin.ini");
    // A file left from an earlier run would satisfy the check on its contents at the end.
    QFile::remove(perUser);
    // A program folder no one can create files in, root included: a plain
    // file stands where the folder would be.
    Write(Path(QStringLiteral("bin")), "not a folder");
    QCOMPARE(SettingsFileFor(Path(QStringLiteral("bin/kovrin"))), perUser);
    // A portable copy keeps its settings beside itself.
    QCOMPARE(SettingsFileFor(Path(QStringLiteral("kovrin"))), Path(QStringLiteral("kovrin.ini")));
    // An installed copy never does, even where it could write (run as root).
    QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("usr/bin")));
    // The metainfo file in share, next to the bin folder, is what sets this copy apart from the
    // portable one above. The kovrin.ini already beside the program must not tip the choice
    // either.
    QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("usr/share/metainfo")));
    Write(Path(QStringLiteral("usr/share/metainfo/org.example.kovrin.metainfo.xml")), "<component/>");
    Write(Path(QStringLiteral("usr/bin/kovrin.ini")), "[Options]\r\n");
    QCOMPARE(SettingsFileFor(Path(QStringLiteral("usr/bin/kovrin"))), perUser);

    // The window is built straight on the chosen path, so that closing it shows the settings can
    // really be written there.
    FWindow = std::make_unique<TMainWindow>(WindowSetup{perUser, {'.', ','}});
    FWindow->show();
    ModalAnswerer script;
    QVERIFY(FWindow->close());
    QCOMPARE(script.Seen().size(), 0);
    // The section heading shows that the file was written with contents, not merely created.
    QVERIFY(Contents(perUser).startsWith("[Position]\r\n"));
    QFile::remove(perUser);
    QStandardPaths::setTestModeEnabled(false);
}

void WindowLifeTest::closeWritesTheSettingsOnce() {
    // A section the program does not know: it has to come through the rewriting unchanged.
    Write(Path(QStringLiteral("kovrin.ini")), "[Mine]\r\nKey=1\r\n");
    Start();
    // Watching begins after Start, so whatever the start does to the file is left out of the
    // count.
    const FolderWatch watch(FDir->path());
    QVERIFY(watch.Valid());
    QVERIFY(FWindow->close());
    const auto [replaced, writtenInPlace] = watch.Count(QStringLiteral("kovrin.ini"));
    // One move into place and no writing under the final name: the new text is completed under
    // another name and then renamed, so a reader finds either the old file or the new one, not
    // half of it.
    QCOMPARE(replaced, 1);
    QCOMPARE(writtenInPlace, 0);
    QVERIFY(Contents(Path(QStringLiteral("kovrin.ini"))).contains("[Mine]\r\nKey=1\r\n"));
}

void WindowLifeTest::qtTextsFollowTheLanguage() {
    Start();
    // Asks for the text at every call, in the context Qt uses for its standard buttons, so it
    // shows the translators installed at that moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    Find<QAction>("MnuOptLngNL")->trigger();
    // A text that stays English after the switch is read as Qt's translations not being installed,
    // and the rest is skipped.
    if (cancel() == QLatin1String("Cancel"))
        QSKIP("Qt's Dutch translations are not installed (qt6-translations-l10n)");
    QCOMPARE(cancel(), QStringLiteral("Annuleren"));
    Find<QAction>("MnuOptLngUS")->trigger();
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

void WindowLifeTest::fontDialogOpensOnTheFaceShown() {
    Write(Path(QStringLiteral("kovrin.ini")), "[Font]\r\nName=No Such Face\r\n");
    Start();
    const QString shown = Find<StringGrid>("GridInpMatrix")->font().family();
    QVERIFY(shown != QLatin1String("No Such Face"));
    // The system's fixed font stands in; whether its face is fixed-pitch is
    // the system's business.
    QCOMPARE(shown, QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
    QString offered;
    ModalAnswerer script;
    // Then hands over the open dialog. What is needed is copied out here, because the dialog need
    // not outlive the command.
    script.Then([&offered](QDialog* dialog) {
        offered = qobject_cast<QFontDialog*>(dialog)->currentFont().family();
        dialog->reject();
    });
    Run("MnuOptFont");
    QVERIFY(script.Done());
    QCOMPARE(offered, shown);
    QCOMPARE(FWindow->CurrentSettings().FontName, std::string("No Such Face"));
}

void WindowLifeTest::fontDialogOkWithoutAChangeChangesNothing_data() {
    QTest::addColumn<QByteArray>("stored");
    // An empty array means that no settings file is written, as on a first start.
    QTest::newRow("first start") << QByteArray();
    QTest::newRow("missing face") << QByteArray("[Font]\r\nName=No Such Face\r\nSize=12\r\n");
    // The styles of a face are a list, and a dialog that picked the first one would turn upright
    // text oblique on a plain OK.
    QTest::newRow("upright face with an oblique style listed first")
        << QByteArray("[Font]\r\nName=DejaVu Sans Mono\r\nSize=11\r\nBold=0\r\nItalic=0\r\n");
    QTest::newRow("bold face") << QByteArray("[Font]\r\nName=DejaVu Sans Mono\r\nSize=9\r\nBold=1\r\n");
}

void WindowLifeTest::fontDialogOkWithoutAChangeChangesNothing() {
    QFETCH(QByteArray, stored);
    if (!stored.isEmpty())
        Write(Path(QStringLiteral("kovrin.ini")), stored);
    Start();
    // Settings and shown font are both kept, because either can change without the other: with a
    // missing face the stored name and the face on show already differ.
    const Settings before = FWindow->CurrentSettings();
    const QFont shown = Find<StringGrid>("GridInpMatrix")->font();
    ModalAnswerer script;
    script.Then([](QDialog* dialog) { dialog->accept(); });
    Run("MnuOptFont");
    QVERIFY(script.Done());
    const Settings after = FWindow->CurrentSettings();
    QCOMPARE(after.FontName, before.FontName);
    QCOMPARE(after.FontSize, before.FontSize);
    QCOMPARE(after.FontBold, before.FontBold);
    QCOMPARE(after.FontItalic, before.FontItalic);
    QCOMPARE(after.FontColor, before.FontColor);
    QCOMPARE(Find<StringGrid>("GridInpMatrix")->font(), shown);
    // QFontInfo tells what is really drawn; the font's own flag just repeats what was asked for.
    QVERIFY(!QFontInfo(Find<StringGrid>("GridInpMatrix")->font()).italic());

    // A larger size chosen from what the dialog offers keeps the face upright.
    script.Then([](QDialog* dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(dialog);
        // Starting from the dialog's current font carries its style along, so a slanted style
        // hidden in it would show up in the check after this second OK.
        QFont larger = fonts->currentFont();
        larger.setPointSize(larger.pointSize() + 2);
        fonts->setCurrentFont(larger);
        dialog->accept();
    });
    Run("MnuOptFont");
    QVERIFY(script.Done());
    QCOMPARE(FWindow->CurrentSettings().FontItalic, before.FontItalic);
    QCOMPARE(FWindow->CurrentSettings().FontBold, before.FontBold);
    QVERIFY(!QFontInfo(Find<StringGrid>("GridInpMatrix")->font()).italic());
}

void WindowLifeTest::fontDialogColorButtonFollowsTheLanguage() {
    Start();
    QString caption;
    ModalAnswerer script;
    // The caption is read while the dialog is open and kept outside it. The button is found by
    // object name, since its text is the very thing that changes.
    script.Then([&caption](QDialog* dialog) {
        caption = dialog->findChild<QPushButton*>(QStringLiteral("ColorButton"))->text();
        dialog->reject();
    });
    Run("MnuOptLngNL");
    Run("MnuOptFont");
    QVERIFY(script.Done());
    QCOMPARE(caption, QStringLiteral("&Kleur..."));
    Run("MnuOptLngUS");
    // A second opening after the change back shows that the caption follows the language each time
    // and is not fixed by the first dialog.
    script.Then([&caption](QDialog* dialog) {
        caption = dialog->findChild<QPushButton*>(QStringLiteral("ColorButton"))->text();
        dialog->reject();
    });
    Run("MnuOptFont");
    QVERIFY(script.Done());
    QCOMPARE(caption, QStringLiteral("&Color..."));
}

void WindowLifeTest::focusReturnsToTheCellAfterADialog_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("message box") << "message";
    QTest::newRow("open dialog") << "open";
    QTest::newRow("font dialog") << "font";
}

void WindowLifeTest::focusReturnsToTheCellAfterADialog() {
    QFETCH(QString, dialog);
    Start();
    // Row 1 reads 0 = 1: Solve tells that there is no solution.
    FWindow->Model().SetEntry(1, 4, QStringLiteral("1"));
    StringGrid* grid = Find<StringGrid>("GridInpMatrix");
    grid->SetCurrentCell(2, 2);
    grid->Editor()->setFocus();
    // Typing leaves the caret behind 12 with nothing selected, so a selection found after the
    // dialog was made on the way back.
    QTest::keyClicks(grid->Editor(), QStringLiteral("12"));
    int width = 0;
    int captionWidth = 0;
    ModalAnswerer script;
    // One handler serves all three kinds of dialog: it measures, puts a text in the name field if
    // there is one, and rejects. Rejecting leaves file, font and system as they were.
    script.Then([&](QDialog* shown) {
        width = shown->width();
        captionWidth = shown->fontMetrics().horizontalAdvance(shown->windowTitle());
        if (auto* files = qobject_cast<QFileDialog*>(shown))
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("x"));
        shown->reject();
    });
    if (dialog == QLatin1String("message"))
        Find<QPushButton>("BtnSolve")->click();
    else if (dialog == QLatin1String("open"))
        Run("MnuFileOpen");
    else
        Run("MnuOptFont");
    QVERIFY(script.Done());
    // The message must be at least as wide as its title's text, so that the title is not cut
    // short.
    if (dialog == QLatin1String("message"))
        QVERIFY2(width >= captionWidth, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(captionWidth)));
    // No popup may outlive the dialog, such as a list of names raised by the file name field,
    // since it would take the keys meant for the cell.
    QVERIFY(!QApplication::activePopupWidget());
    // The focus can come back through later events, so this waits for it instead of checking once.
    QTRY_COMPARE(QApplication::focusWidget(), grid->Editor());
    QCOMPARE(grid->Editor()->selectedText(), grid->Editor()->text());
    // The first key typed replaces the cell's text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(grid->Editor()->text(), QStringLiteral("7"));
    // The 7 takes the place of the whole 12. With the caret merely put back, the cell would have
    // read 127 or the like.
    QCOMPARE(FWindow->State().A(2, 2), Extended(7));
}

QTEST_MAIN(WindowLifeTest)
#include "window_life_test.moc"
