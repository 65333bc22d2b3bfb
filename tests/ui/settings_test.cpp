// Starts and closes the real main window on crafted settings files in a
// temporary folder, and checks what start-up puts in force and what closing
// writes.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "files/settings_path.h"
#include "session/program_files.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Compares the settings file with the window in both directions: lines written before Start() must
// show up in widgets and model, and the file left by close() must hold what was in force. init()
// makes a folder for each test and sets FIni, Start() opens the window on that path, and Lines()
// reads the result back. A restart is played by closing, destroying the window object and calling
// Start() again on the same file. Tests that change the order must queue an answer for the
// unsaved-work question, which comes up at closing.
constexpr auto TitleNL = "Gauss-Jordan matrix eliminatie";

// Splitting at each line break leaves an empty piece after the last one: two finished lines give
// three pieces, and only the empty last one is dropped. Empty contents end as an empty list. Bytes
// are read as Latin-1, so text outside ASCII would not compare equal to its UTF-8 source.
QStringList Lines(const QString& path) {
    QStringList lines = QString::fromLatin1(Contents(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class SettingsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsFileLiesBesideTheProgram();
    void startUpTakesTheOptions_data();
    void startUpTakesTheOptions();
    void startUpTakesTheGridFont_data();
    void startUpTakesTheGridFont();
    void firstCloseWritesEveryKey();
    void storedOuterSizeHoldsFromTheStart_data();
    void storedOuterSizeHoldsFromTheStart();
    void storedPlacementIsBroughtOntoTheScreen_data();
    void storedPlacementIsBroughtOntoTheScreen();
    void maximisedStateSurvivesARestart();
    void closeKeepsForeignLinesAndWritesWhatIsInForce();
    void settingsSurviveARestart();
    void unwritableFileLetsTheUserDecide_data();
    void unwritableFileLetsTheUserDecide();

private:
    void Start();

    // The settings path Start() hands to the window. A test that wants another file must change it
    // before Start().
    QString FIni;
};

// Sets the name only. As no file is written, a test that adds none starts the window as on a first
// run.
void SettingsTest::init() {
    MakeFolder();
    FIni = Path(QStringLiteral("kovrin.ini"));
}

void SettingsTest::cleanup() {
    TearDownWindow();
    QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor outlived the settings file");
}

// Passes a decimal point and a thousands comma as the starting separators; a usable DecSep in the
// file then replaces them.
void SettingsTest::Start() {
    ShowWindow(WindowSetup{FIni, {'.', ','}});
}

void SettingsTest::settingsFileLiesBesideTheProgram() {
    const QString program = QCoreApplication::applicationFilePath();
    QCOMPARE(ProgramSettingsFile(),
             QString::fromStdString(SettingsFileBeside(program.toStdString()).string()));
    // The file takes the program's name with .ini, so this holds only while the test program is
    // called settings_tests.
    QVERIFY(ProgramSettingsFile().endsWith(QStringLiteral("/settings_tests.ini")));
}

// The first row holds the defaults: order 3, display 0, precision 6, 2 digits, a point, English.
// The others depart from it only where their options take effect, so a refused value shows as the
// default.
void SettingsTest::startUpTakesTheOptions_data() {
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("dutch");

    QTest::newRow("no settings file") << QByteArray() << 3 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("row count 5") << QByteArray("RowCount=5") << 5 << 0 << 6 << 2 << '.' << false;
    // The order is held within 2 to 25 by moving to the nearer end, while unreadable text falls
    // back to the default of 3.
    QTest::newRow("row count 30 brought down")
        << QByteArray("RowCount=30") << 25 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("row count 1 brought up") << QByteArray("RowCount=1") << 2 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("row count unreadable") << QByteArray("RowCount=abc") << 3 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("keys in another letter case")
        << QByteArray("rowcount=5\r\nNUMDISPL=1") << 5 << 1 << 6 << 2 << '.' << false;
    QTest::newRow("display 7 brought to Fraction")
        << QByteArray("NumDispl=7") << 3 << 3 << 6 << 2 << '.' << false;
    QTest::newRow("display 2 is Fixed Point") << QByteArray("NumDispl=2") << 3 << 2 << 6 << 4 << '.' << false;
    // A negative mode is not raised to 0 but becomes -1, the index of a radio group with no button
    // chosen.
    QTest::newRow("display -5 selects nothing")
        << QByteArray("NumDispl=-5") << 3 << -1 << 6 << 2 << '.' << false;
    QTest::newRow("precision 0 brought up") << QByteArray("Precision=0") << 3 << 0 << 2 << 2 << '.' << false;
    QTest::newRow("precision 40 brought down")
        << QByteArray("Precision=40") << 3 << 0 << 18 << 2 << '.' << false;
    // The end of start-up resets the digits box to the default of the mode.
    QTest::newRow("digits 7 give way to the Fixed Point default")
        << QByteArray("NumDispl=2\r\nDigits=7") << 3 << 2 << 6 << 4 << '.' << false;
    QTest::newRow("comma separator") << QByteArray("DecSep=,") << 3 << 0 << 6 << 2 << ',' << false;
    QTest::newRow("empty separator keeps the point")
        << QByteArray("DecSep=") << 3 << 0 << 6 << 2 << '.' << false;
    // A mark that reads as part of a number would turn 0.5 into 045.
    QTest::newRow("a digit as separator keeps the point")
        << QByteArray("DecSep=44") << 3 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("a minus as separator keeps the point")
        << QByteArray("DecSep=-") << 3 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("an exponent letter as separator keeps the point")
        << QByteArray("DecSep=E") << 3 << 0 << 6 << 2 << '.' << false;
    QTest::newRow("Dutch") << QByteArray("Language=1") << 3 << 0 << 6 << 2 << '.' << true;
    // Both prefixes mark hexadecimal: 0x1 is 1, Dutch, and $A is 10 rows.
    QTest::newRow("hexadecimal values")
        << QByteArray("Language=0x1\r\nRowCount=$A") << 10 << 0 << 6 << 2 << '.' << true;
}

void SettingsTest::startUpTakesTheOptions() {
    QFETCH(QByteArray, options);
    QFETCH(int, order);
    QFETCH(int, display);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(char, separator);
    QFETCH(bool, dutch);
    // Without options no file is written at all, so the first row tests a missing file rather than
    // an empty section.
    if (!options.isEmpty())
        Write(FIni, "[Options]\r\n" + options + "\r\n");
    Start();

    QCOMPARE(FWindow->State().FRowCount, order);
    QCOMPARE(Find<SpinEdit>("EditRowCount")->Value(), order);
    // The order reached N before the headers were written.
    QCOMPARE(Find<StringGrid>("GridInpMatrix")->Cells(order, 0), QStringLiteral("* X%1").arg(order));
    // The last unknown carries no plus sign: with order 5, column 5 reads "* X5" and column 4 "*
    // X4 +".
    QCOMPARE(Find<StringGrid>("GridInpMatrix")->Cells(order - 1, 0),
             QStringLiteral("* X%1 +").arg(order - 1));
    QCOMPARE(Find<RadioGroup>("GrpNumDisplay")->ItemIndex(), display);
    QCOMPARE(Find<SpinEdit>("EditPrecision")->Value(), precision);
    QCOMPARE(Find<SpinEdit>("EditDigits")->Value(), digits);
    const Separators shown = FWindow->Model().NumberSeparators();
    QCOMPARE(shown.Decimal, separator);
    QCOMPARE(Find<RadioGroup>("GrpDecSep")->ItemIndex(), separator == ',' ? 1 : 0);
    // With a comma as decimal mark the thousands mark has to change as well, or both would be the
    // same character.
    if (separator == ',')
        QCOMPARE(shown.Thousands, '.');
    QCOMPARE(FWindow->Model().TextLanguage(), dutch ? Language::Dutch : Language::English);
    QCOMPARE(FWindow->windowTitle() == QLatin1String(TitleNL), dutch);
}

void SettingsTest::startUpTakesTheGridFont_data() {
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The default colour. With red in the low byte and blue in the third, it is stored as 0x80 *
    // 65536 = 8388608, the number expected in the first closing test.
    const QColor navy(0, 0, 0x80);
    QTest::newRow("name and size") << QByteArray("Name=Arial\r\nSize=12") << "Arial" << 12 << navy << false
                                   << false;
    // The colour number keeps red in its low byte.
    QTest::newRow("colour 0x0000FF is red")
        << QByteArray("Color=0x0000FF") << "Courier" << 10 << QColor(Qt::red) << false << false;
    QTest::newRow("colour $FF is red")
        << QByteArray("Color=$FF") << "Courier" << 10 << QColor(Qt::red) << false << false;
    QTest::newRow("any number but 0 is true")
        << QByteArray("Bold=2\r\nItalic=-1") << "Courier" << 10 << navy << true << true;
    // One bad value does not spoil its section: Bold keeps its default, Italic is still taken.
    QTest::newRow("unreadable switch keeps the font")
        << QByteArray("Bold=yes\r\nItalic=1") << "Courier" << 10 << navy << false << true;
}

void SettingsTest::startUpTakesTheGridFont() {
    QFETCH(QByteArray, font);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    Write(FIni, "[Font]\r\n" + font + "\r\n");
    Start();

    // A face that is not installed gives way to the face the system's fixed
    // font resolves to (whether that face is fixed-pitch is the system's
    // business), and the file keeps the name it holds.
    const QString face = QFontDatabase::hasFamily(family)
                             ? family
                             : QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    // The name asked for is kept even where another face is shown; otherwise closing on a system
    // without the font would overwrite the user's choice.
    QCOMPARE(FWindow->CurrentSettings().FontName, family.toStdString());
    for (const char* name : {"GridInpMatrix", "GridInpVector", "GridInverse", "GridSolution"}) {
        const QFont shown = Find<StringGrid>(name)->font();
        QCOMPARE(shown.family(), face);
        QCOMPARE(shown.bold(), bold);
        QCOMPARE(shown.italic(), italic);
        QVERIFY(!shown.underline());
    }
    QCOMPARE(FWindow->CurrentSettings().FontSize, points);
    QCOMPARE(FWindow->GridColor(), color);
}

void SettingsTest::firstCloseWritesEveryKey() {
    Start();
    // The test fixes no position, so it is read from the window while that is still shown.
    const QRect outer = FWindow->frameGeometry();
    QVERIFY(FWindow->close());
    // The order of the lines counts as well as their contents. A height of 13 pixels at 96 per
    // inch is 13 * 72 / 96 = 9.75 points, written as 10; at another density the size is taken from
    // the window.
    const QStringList expected{
        QStringLiteral("[Position]"),
        QStringLiteral("Left=%1").arg(outer.left()),
        QStringLiteral("Top=%1").arg(outer.top()),
        // The design size is the outer one, frame included.
        QStringLiteral("Width=807"),
        QStringLiteral("Height=388"),
        QStringLiteral("InpHeight=144"),
        QStringLiteral("Maximized=0"),
        QStringLiteral("[Font]"),
        QStringLiteral("Name=Courier"),
        // 13 pixels in points on a screen of 96 pixels per inch.
        QStringLiteral("Size=%1").arg(FWindow->logicalDpiY() == 96 ? 10
                                                                   : FWindow->CurrentSettings().FontSize),
        QStringLiteral("Color=8388608"),
        QStringLiteral("Bold=0"),
        QStringLiteral("Italic=0"),
        QStringLiteral("[Options]"),
        QStringLiteral("Toolbar=1"),
        QStringLiteral("Hints=1"),
        QStringLiteral("Language=0"),
        QStringLiteral("RowCount=3"),
        QStringLiteral("NumDispl=0"),
        QStringLiteral("Precision=6"),
        QStringLiteral("Digits=2"),
        QStringLiteral("DecSep=."),
        QStringLiteral("Exact=1"),
    };
    const QStringList written = Lines(FIni);
    QCOMPARE(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(written.at(i), expected.at(i));
    // Lines() drops the last line break, so that is checked on the raw contents.
    QVERIFY(Contents(FIni).endsWith("\r\n"));
}

void SettingsTest::storedOuterSizeHoldsFromTheStart_data() {
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<QSize>("outer");
    QTest::newRow("no settings file: the design size") << QByteArray() << QSize(807, 388);
    QTest::newRow("stored size") << QByteArray("Width=900\r\nHeight=500") << QSize(900, 500);
    // A missing key falls back on its own: the height stays at 388 though the width is stored.
    QTest::newRow("stored width only") << QByteArray("Width=850") << QSize(850, 388);
}

void SettingsTest::storedOuterSizeHoldsFromTheStart() {
    QFETCH(QByteArray, position);
    QFETCH(QSize, outer);
    if (!position.isEmpty())
        Write(FIni, "[Position]\r\n" + position + "\r\n");
    Start();
    // Sizes are compared with the frame included, both shown and written. If one side left the
    // frame out, the window would change size with each restart.
    QCOMPARE(FWindow->frameGeometry().size(), outer);
    QVERIFY(FWindow->close());
    const QStringList written = Lines(FIni);
    QVERIFY(written.contains(QStringLiteral("Width=%1").arg(outer.width())));
    QVERIFY(written.contains(QStringLiteral("Height=%1").arg(outer.height())));
}

void SettingsTest::storedPlacementIsBroughtOntoTheScreen_data() {
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<QRect>("outer");
    // The test screen is 1280 x 1024.
    QTest::newRow("on the screen: kept")
        << QByteArray("Left=100\r\nTop=60\r\nWidth=900\r\nHeight=500") << QRect(100, 60, 900, 500);
    // Cut to the screen, 1280 by 1024, the window fits only with its corner at 0, 0.
    QTest::newRow("larger than the screen, partly off it")
        << QByteArray("Left=-500\r\nTop=-400\r\nWidth=3000\r\nHeight=2000") << QRect(0, 0, 1280, 1024);
    // Moved, not shrunk: 1280 - 807 = 473 and 1024 - 388 = 636 are the largest left and top that
    // keep it all in view.
    QTest::newRow("beyond the right and bottom edges")
        << QByteArray("Left=1200\r\nTop=1000\r\nWidth=807\r\nHeight=388") << QRect(473, 636, 807, 388);
}

void SettingsTest::storedPlacementIsBroughtOntoTheScreen() {
    QFETCH(QByteArray, position);
    QFETCH(QRect, outer);
    Write(FIni, "[Position]\r\n" + position + "\r\n");
    Start();
    QCOMPARE(FWindow->frameGeometry(), outer);
    QVERIFY(FWindow->close());
    // The corrected placement is what gets written, for instance Left=473 where the file held
    // 1200.
    const QStringList written = Lines(FIni);
    QVERIFY(written.contains(QStringLiteral("Left=%1").arg(outer.left())));
    QVERIFY(written.contains(QStringLiteral("Width=%1").arg(outer.width())));
}

void SettingsTest::maximisedStateSurvivesARestart() {
    Write(FIni, "[Position]\r\nLeft=100\r\nTop=60\r\nWidth=900\r\nHeight=500\r\nMaximized=1\r\n");
    Start();
    QVERIFY(FWindow->isMaximized());
    QVERIFY(FWindow->close());
    QStringList written = Lines(FIni);
    // The normal geometry stays what the window returns to.
    for (const char* line : {"Left=100", "Top=60", "Width=900", "Height=500", "Maximized=1"})
        QVERIFY2(written.contains(QLatin1String(line)), line);
    FWindow.reset();

    Start();
    QVERIFY(FWindow->isMaximized());
    FWindow->showNormal();
    // The window system may apply the normal size with a delay, hence the retrying comparison.
    QTRY_COMPARE(FWindow->frameGeometry(), QRect(100, 60, 900, 500));
    QVERIFY(FWindow->close());
    written = Lines(FIni);
    QVERIFY(written.contains(QStringLiteral("Maximized=0")));
    QVERIFY(written.contains(QStringLiteral("Width=900")));
}

void SettingsTest::closeKeepsForeignLinesAndWritesWhatIsInForce() {
    Write(FIni, "[Options]\r\n"
                "NumDispl=-5\r\n"
                "Extra=keep me\r\n"
                "[Mine]\r\n"
                "Key=1\r\n");
    Start();
    QVERIFY(FWindow->close());
    const QStringList written = Lines(FIni);
    QVERIFY(written.contains(QStringLiteral("NumDispl=-1")));
    QVERIFY(written.contains(QStringLiteral("Extra=keep me")));
    const auto mine = written.indexOf(QStringLiteral("[Mine]"));
    QVERIFY(mine >= 0);
    // value() gives an empty string past the end, so a lost line fails the comparison instead of
    // stopping the program.
    QCOMPARE(written.value(mine + 1), QStringLiteral("Key=1"));
    QCOMPARE(written.count(QStringLiteral("[Options]")), 1);
    // RowCount was not in the file: it is added inside the [Options] section already there, before
    // [Mine], and not under a second heading.
    QVERIFY(written.indexOf(QStringLiteral("RowCount=3")) < mine);
}

void SettingsTest::settingsSurviveARestart() {
    Start();
    SetOrder(5);
    QTest::mouseClick(Find<RadioGroup>("GrpNumDisplay")->Item(2), Qt::LeftButton);
    Find<QAction>("MnuOptLngNL")->trigger();
    Find<QAction>("MnuOptToolBar")->trigger();
    {
        // The new order is unsaved work.
        ModalAnswerer script;
        script.Press(QMessageBox::Discard);
        QVERIFY(FWindow->close());
        QVERIFY(script.Done());
    }
    FWindow.reset();

    Start();
    // The order is stored as an option, so it survives though the unsaved matrix was discarded.
    QCOMPARE(FWindow->State().FRowCount, 5);
    QCOMPARE(Find<RadioGroup>("GrpNumDisplay")->ItemIndex(), 2);
    QCOMPARE(FWindow->Model().TextLanguage(), Language::Dutch);
    QCOMPARE(FWindow->windowTitle(), QString::fromLatin1(TitleNL));
    // Language=1 alone starts with a point, as the options test shows, so this comma was set by
    // the language switch and stored on closing.
    QCOMPARE(FWindow->Model().NumberSeparators().Decimal, ',');
    // isHidden() looks at the tool bar's own state; isVisible() would also be false if the window
    // itself were not shown.
    QVERIFY(Find<QWidget>("ToolBar")->isHidden());
}

void SettingsTest::unwritableFileLetsTheUserDecide_data() {
    QTest::addColumn<int>("answer"); // 0: the dialog closed without a button
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel keeps the window") << int(QMessageBox::Cancel) << false;
    QTest::newRow("closing the box keeps the window") << 0 << false;
    QTest::newRow("OK closes all the same") << int(QMessageBox::Ok) << true;
}

void SettingsTest::unwritableFileLetsTheUserDecide() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    // Root writes through permission bits, but not below a plain file.
    Write(Path(QStringLiteral("blocker")), "not a folder");
    // Replaces the path from init() before Start() uses it. Nothing can be read from it either, so
    // the window starts with its defaults.
    FIni = Path(QStringLiteral("blocker/kovrin.ini"));
    Start();
    SetOrder(4);

    // The new order is unsaved work: discarded first, then the settings
    // write fails.
    ModalAnswerer script;
    script.Press(QMessageBox::Discard);
    if (answer != 0)
        script.Press(QMessageBox::StandardButton(answer));
    else
        script.Cancel();
    QCOMPARE(FWindow->close(), closes);
    QVERIFY(script.Done());
    QCOMPARE(script.Unexpected(), 0);
    QCOMPARE(script.Seen().size(), 2);
    const ShownDialog& box = script.Seen().at(1);
    QCOMPARE(box.Title, QStringLiteral("Error"));
    QCOMPARE(box.Text, QStringLiteral("Unable to write to ") + FIni);
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(FWindow->isVisible(), !closes);
    // Discarding on the way out does not touch the matrix: after a refused close the user still
    // has the order of 4.
    QCOMPARE(FWindow->State().FRowCount, 4);
    QVERIFY(!QGuiApplication::overrideCursor());

    if (!closes) {
        // A later attempt asks again.
        script.Press(QMessageBox::Discard).Press(QMessageBox::Ok);
        QVERIFY(FWindow->close());
        // Seen() adds up over both attempts: two dialogs each make four. The question about
        // unsaved work comes again, since the refused close left the work unsaved.
        QCOMPARE(script.Seen().size(), 4);
    }
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
