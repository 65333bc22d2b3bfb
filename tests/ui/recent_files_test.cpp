// The recent-files list of the real main window: filled by Open, Save As,
// Save and files from outside, opened from the File menu, a file that is
// gone removed with a message, and kept across a restart in the settings
// file.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "ui/main_window.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace kovrin;
using namespace kovrin::test;

// Drives the File menu's recent-files entries through the real window and reads them back as text.
// Before each test init() makes a folder with two example files; a test may then store a list in
// the settings file, which has to happen before Start() because the window takes the list at
// start-up. Commands are triggered by action name, with the answers to their modal dialogs queued
// beforehand in a ModalAnswerer. Items() turns the menu into strings to compare, and cleanup()
// takes the window down after each test.
class RecentFilesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openAndSaveListTheirFilesNewestFirst();
    void aFileFromOutsideIsListed();
    void choosingAnItemOpensItsFile();
    void choosingAnItemAsksAboutUnsavedWorkFirst();
    void aFileThatIsGoneIsRemovedWithAMessage_data();
    void aFileThatIsGoneIsRemovedWithAMessage();
    void theListSurvivesARestart();
    void anItemsHintIsItsFullPath_data();
    void anItemsHintIsItsFullPath();

private:
    // The folder's canonical path: the list keeps the names so.
    QString Path(const QString& name) const {
        // Only the folder is resolved, so this also works for names without a file, such as
        // gone.dat; the folder itself must exist by then.
        return QDir(FDir->path()).canonicalPath() + QLatin1Char('/') + name;
    }
    void Start() { ShowWindow(Setup()); }
    // The recent-files items the File menu shows, top to bottom.
    QStringList Items() const;
    void OpenWithDialog(const QString& path);
    void StoreList(const QStringList& paths);
};

void RecentFilesTest::init() {
    MakeFolder();
    Write(Path(QStringLiteral("example.dat")), ExampleFile());
    // The ampersand is there for the menu, where a single one marks a shortcut letter and has to
    // be doubled to show.
    Write(Path(QStringLiteral("other & more.dat")), ExampleFile());
}

void RecentFilesTest::cleanup() {
    TearDownWindow();
    // An override cursor belongs to the whole application, so one left behind would carry over
    // into the next test.
    QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor outlived a command");
}

// Walks the menu's actions in order, keeps the visible entries and joins text and tool tip with a
// bar. An entry out of its place replaces the whole result with a marker that equals no expected
// list, so the comparison in the test fails. With no entry visible the result is empty and the
// line above them is not checked.
QStringList RecentFilesTest::Items() const {
    QStringList items;
    const QList<QAction*> actions = Find<QMenu>("MnuFile")->actions();
    const qsizetype separator = actions.indexOf(Find<QAction>("N3"));
    for (const QAction* item : actions) {
        if (!item->objectName().startsWith(QStringLiteral("MnuFileRecent")) || !item->isVisible())
            continue;
        // Between Print and Exit, under a line of their own.
        const qsizetype at = actions.indexOf(item);
        if (at < actions.indexOf(Find<QAction>("MnuFilePrint")) ||
            at > actions.indexOf(Find<QAction>("N1")) || at < separator ||
            !actions.at(separator)->isVisible())
            return {QStringLiteral("<misplaced>")};
        items << item->text() + QLatin1Char('|') + item->toolTip();
    }
    return items;
}

// The answer is queued first because the dialog is answered while trigger() is still running. A
// failed check here leaves only this helper: the test goes on, but is marked as failed.
void RecentFilesTest::OpenWithDialog(const QString& path) {
    ModalAnswerer script;
    script.ChooseFile(path);
    Find<QAction>("MnuFileOpen")->trigger();
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
}

// Numbers the keys from 1 in list order, newest first: two paths give File1 and File2. The path
// goes in with the last arg(), so a percent sign in it is not taken for a place marker.
void RecentFilesTest::StoreList(const QStringList& paths) {
    QByteArray section = "[Recent]\r\n";
    for (int i = 0; i < paths.size(); ++i)
        section += QStringLiteral("File%1=%2\r\n").arg(i + 1).arg(paths.at(i)).toUtf8();
    Write(Ini(), section);
}

void RecentFilesTest::openAndSaveListTheirFilesNewestFirst() {
    Start();
    QCOMPARE(Items(), QStringList());
    const QString example = Path(QStringLiteral("example.dat"));
    const QString other = Path(QStringLiteral("other & more.dat"));
    const QString copy = Path(QStringLiteral("copy.dat"));
    OpenWithDialog(example);
    OpenWithDialog(other);
    QCOMPARE(Items(), (QStringList{"&1 other && more.dat|" + other, "&2 example.dat|" + example}));
    {
        ModalAnswerer script;
        script.ChooseFile(copy);
        Find<QAction>("MnuFileSaveAs")->trigger();
        QVERIFY(script.Done());
    }
    QCOMPARE(Items(), (QStringList{"&1 copy.dat|" + copy, "&2 other && more.dat|" + other,
                                   "&3 example.dat|" + example}));
    // Opening the first again keeps it where it is; saving the last moves it up.
    OpenWithDialog(copy);
    OpenWithDialog(example);
    Find<QAction>("MnuFileSave")->trigger();
    // The example moves from third place to first and the two others go down one each; it is not
    // listed twice.
    QCOMPARE(Items(), (QStringList{"&1 example.dat|" + example, "&2 copy.dat|" + copy,
                                   "&3 other && more.dat|" + other}));
}

void RecentFilesTest::aFileFromOutsideIsListed() {
    Start();
    FWindow->OpenFromOutside(Path(QStringLiteral("example.dat")));
    QCOMPARE(Items(), QStringList{"&1 example.dat|" + Path(QStringLiteral("example.dat"))});
}

void RecentFilesTest::choosingAnItemOpensItsFile() {
    StoreList({Path(QStringLiteral("other & more.dat")), Path(QStringLiteral("example.dat"))});
    Start();
    ModalAnswerer script;
    // The second entry is example.dat, which must then head the list. No answer is queued, since a
    // saved or untouched matrix calls for no question.
    Find<QAction>("MnuFileRecent2")->trigger();
    QApplication::processEvents();
    QCOMPARE(script.Seen().size(), 0);
    QCOMPARE(FWindow->FileName(), Path(QStringLiteral("example.dat")));
    QCOMPARE(FWindow->State().FRowCount, 2);
    QCOMPARE(FWindow->State().A(1, 2), Extended(-1));
    QVERIFY(FWindow->Model().Rounded().FSolved);
    QCOMPARE(Items().first(), "&1 example.dat|" + Path(QStringLiteral("example.dat")));
}

void RecentFilesTest::choosingAnItemAsksAboutUnsavedWorkFirst() {
    StoreList({Path(QStringLiteral("example.dat"))});
    Start();
    SetOrder(4);
    {
        ModalAnswerer script;
        // Cancel must stop the command before the matrix is replaced: the order stays at 4, and
        // the entry remains to be chosen again below.
        script.Press(QMessageBox::Cancel);
        Find<QAction>("MnuFileRecent1")->trigger();
        QVERIFY(script.Done());
        QCOMPARE(FWindow->State().FRowCount, 4);
    }
    ModalAnswerer script;
    script.Press(QMessageBox::Discard);
    Find<QAction>("MnuFileRecent1")->trigger();
    QVERIFY(script.Done());
    QCOMPARE(FWindow->State().FRowCount, 2);
}

void RecentFilesTest::aFileThatIsGoneIsRemovedWithAMessage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << QByteArray("MnuOptLngUS")
                             << QStringLiteral("The file %1 no longer exists and was removed from the list.");
    QTest::newRow("Dutch") << QByteArray("MnuOptLngNL")
                           << QStringLiteral(
                                  "Het bestand %1 bestaat niet meer en is uit de lijst verwijderd.");
}

void RecentFilesTest::aFileThatIsGoneIsRemovedWithAMessage() {
    QFETCH(QByteArray, language);
    QFETCH(QString, message);
    const QString gone = Path(QStringLiteral("gone.dat"));
    StoreList({gone, Path(QStringLiteral("example.dat"))});
    Start();
    Find<QAction>(language.constData())->trigger();
    // Unsaved work is not asked about for a file that cannot be opened.
    SetOrder(4);
    ModalAnswerer script;
    // One answer is queued and exactly one text expected, so a question about the unsaved order,
    // before or after the message, fails the test.
    script.Press(QMessageBox::Ok);
    Find<QAction>("MnuFileRecent1")->trigger();
    QVERIFY(script.Done());
    QCOMPARE(script.Texts(), QStringList{message.arg(gone)});
    QCOMPARE(FWindow->State().FRowCount, 4);
    QCOMPARE(Items(), QStringList{"&1 example.dat|" + Path(QStringLiteral("example.dat"))});
}

void RecentFilesTest::theListSurvivesARestart() {
    Start();
    OpenWithDialog(Path(QStringLiteral("other & more.dat")));
    OpenWithDialog(Path(QStringLiteral("example.dat")));
    const QStringList before = Items();
    QCOMPARE(before.size(), 2);
    // Closing writes the list, so the file is read only after it. The old window is then
    // destroyed, and the second start has nothing but the file to go by.
    QVERIFY(FWindow->close());
    FWindow.reset();
    const QByteArray written = Contents(Ini());
    QVERIFY(written.contains("[Recent]\r\nFile1=" + Path(QStringLiteral("example.dat")).toUtf8() + "\r\n"));
    // The other sections come first, as before there was a list.
    QVERIFY(written.indexOf("[Options]") < written.indexOf("[Recent]"));

    Start();
    QCOMPARE(Items(), before);
}

void RecentFilesTest::anItemsHintIsItsFullPath_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ListedFile") << QByteArray("MnuFileRecent1") << true << true;
    QTest::newRow("ListedFileWithHintsOff") << QByteArray("MnuFileRecent1") << false << false;
    // The other items' tool tips belong to the tool bar.
    QTest::newRow("OtherItem") << QByteArray("MnuFileNew") << true << false;
}

void RecentFilesTest::anItemsHintIsItsFullPath() {
    QFETCH(QByteArray, item);
    QFETCH(bool, hints);
    QFETCH(bool, shown);
    StoreList({Path(QStringLiteral("example.dat"))});
    Start();
    // The entry is a switch and hints start out on, so one trigger turns them off.
    if (!hints)
        Find<QAction>("MnuOptHints")->trigger();
    auto* menu = Find<QMenu>("MnuFile");
    menu->popup(FWindow->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QPoint point = menu->actionGeometry(Find<QAction>(item.constData())).center();
    QToolTip::hideText();
    // Hiding may take a moment, hence the retry; a tip still visible from before would be mistaken
    // for the answer to the event.
    QTRY_VERIFY(!QToolTip::isVisible());
    // Sent by hand instead of hovering: the first point is in menu coordinates and picks the
    // entry, the second is the same spot on the screen.
    QHelpEvent ask(QEvent::ToolTip, point, menu->mapToGlobal(point));
    QApplication::sendEvent(menu, &ask);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(),
             shown ? Path(QStringLiteral("example.dat")) : QString());
    QToolTip::hideText();
    menu->close();
}

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
