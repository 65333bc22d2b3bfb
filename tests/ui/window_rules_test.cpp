// The session's rules as the window shows them: hints leave with the tool
// bar, the error boxes of a failed settings write and of a failed command
// speak the language in force, and the panel's items keep clear of each other
// in both languages.

#include "tests/support/modal_answerer.h"
#include "tests/support/window_fixture.h"

#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"
#include "ui/messages.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>

using namespace kovrin;
using namespace kovrin::test;

// Drives the main window through its menu actions, buttons and modal boxes, then checks what a
// user would see. Widgets are looked up by object name, and the fixture's helpers build the
// window, so a test must show one before it calls Find. Tests that expect a message box script the
// answer first, because the box opens inside the call under test. The layout test runs once per
// language row of its data slot.
class WindowRulesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();
    void hintsLeaveWithTheToolBar();
    void failedSettingsWriteSpeaksTheLanguage();
    void failedCommandIsToldInTheCallersWords();
    void panelItemsKeepClearAtDesignSize_data();
    void panelItemsKeepClearAtDesignSize();

private:
    // Whether the inverse's first cell shows its hint when asked.
    bool InverseHintShown();
};

// QtTest calls this after each test function and each data row, even when a QVERIFY has returned
// early, so no window is carried into the next test.
void WindowRulesTest::cleanup() {
    TearDownWindow();
}

// Sends the viewport a tooltip event, as resting the mouse there would, and reads whether a tip
// came up. The tip is gone again on return, so calls can follow one another.
bool WindowRulesTest::InverseHintShown() {
    StringGrid* inverse = Find<StringGrid>("GridInverse");
    const QPoint point = inverse->visualRect(inverse->model()->index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, point, inverse->viewport()->mapToGlobal(point));
    QApplication::sendEvent(inverse->viewport(), &help);
    const bool shown = QToolTip::isVisible();
    QToolTip::hideText();
    // A tip still fading would make the next call report true. QVERIFY cannot be used here, as it
    // returns without a value, so a stuck tip ends the run.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        qFatal("the hint stays");
    return shown;
}

void WindowRulesTest::hintsLeaveWithTheToolBar() {
    ShowInFreshFolder();
    SetOrder(2);
    // The left two columns have determinant 2 x 3 - 1 x 1 = 5, so the matrix has an inverse to
    // show.
    const char* const texts[2][3] = {{"2", "1", "3"}, {"1", "3", "5"}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            QVERIFY(FWindow->Model().SetEntry(i, j, QString::fromLatin1(texts[i - 1][j - 1])));
        }
    }
    QTest::mouseClick(Find<QPushButton>("BtnSolve"), Qt::LeftButton);
    // An edit makes the results stale: their cells then tell so in a hint.
    StringGrid* matrix = Find<StringGrid>("GridInpMatrix");
    matrix->SetCurrentCell(1, 1);
    QTest::keyClicks(matrix->Editor(), QStringLiteral("9"));
    // Proves that a hint exists at all; without this, the check below that none appears would
    // prove nothing.
    QVERIFY(InverseHintShown());

    auto* hints = Find<QAction>("MnuOptHints");
    Find<QAction>("MnuOptToolBar")->trigger();
    // The setting itself stays on while the menu item loses its check mark, so bringing the tool
    // bar back can restore the hints.
    QVERIFY(FWindow->ShowHint());
    QVERIFY(!hints->isChecked());
    QVERIFY(!InverseHintShown());

    Find<QAction>("MnuOptToolBar")->trigger();
    QVERIFY(hints->isChecked());
    QVERIFY(InverseHintShown());
}

void WindowRulesTest::failedSettingsWriteSpeaksTheLanguage() {
    MakeFolder();
    // Root writes through permission bits, but not below a plain file.
    Write(FDir->filePath(QStringLiteral("blocker")), "not a folder");
    const QString ini = FDir->filePath(QStringLiteral("blocker/kovrin.ini"));
    WindowSetup setup = Setup();
    setup.SettingsFile = ini;
    ShowWindow(setup);
    Find<QAction>("MnuOptLngNL")->trigger();

    ModalAnswerer script;
    script.Cancel();
    // Cancel on the failed write keeps the window open, so close() returns false.
    QVERIFY(!FWindow->close());
    QVERIFY(script.Done());
    QCOMPARE(script.Seen().size(), 1);
    QCOMPARE(script.Seen().at(0).Title, QStringLiteral("Fout"));
    QCOMPARE(script.Seen().at(0).Text, QStringLiteral("Kan niet schrijven naar ") + ini);
    QVERIFY(FWindow->isVisible());

    // Ok on the same failure lets the window close. Seen() keeps the earlier box, hence a count of
    // 2.
    script.Press(QMessageBox::Ok);
    QVERIFY(FWindow->close());
    QCOMPARE(script.Seen().size(), 2);
}

void WindowRulesTest::failedCommandIsToldInTheCallersWords() {
    const FailureTexts texts{QStringLiteral("Fout"), QStringLiteral("De opdracht kon niet worden voltooid."),
                             QStringLiteral("Er is niet genoeg geheugen.")};
    ModalAnswerer script;
    // Two answers for three commands: the one that succeeds must show no box.
    script.Press(QMessageBox::Ok);
    script.Press(QMessageBox::Ok);
    bool ran = false;
    Guarded(nullptr, texts, [&ran] { ran = true; });
    Guarded(nullptr, texts, [] { throw std::bad_alloc(); });
    Guarded(nullptr, texts, [] { throw std::logic_error("unforeseen"); });
    QVERIFY(script.Done());
    QVERIFY(ran);
    QCOMPARE(script.Seen().size(), 2);
    for (const ShownDialog& box : script.Seen()) {
        QCOMPARE(box.Title, texts.Title);
        QCOMPARE(box.Text, texts.Failed);
        QCOMPARE(box.Icon, QMessageBox::Critical);
    }
    // Running out of memory is told in the caller's words, not in those of the exception.
    QCOMPARE(script.Seen().at(0).Details, texts.OutOfMemory);
    // An error nobody foresaw has no words in the catalogue: its own follow.
    QCOMPARE(script.Seen().at(1).Details, QStringLiteral("unforeseen"));
}

void WindowRulesTest::panelItemsKeepClearAtDesignSize_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "MnuOptLngUS";
    QTest::newRow("Dutch") << "MnuOptLngNL";
}

// Every radio item has the room its circle and text need, inside its group's
// frame and clear of the other items; the panel's boxes clear of each other
// and inside the panel, whatever the language's words.
void WindowRulesTest::panelItemsKeepClearAtDesignSize() {
    QFETCH(QString, language);
    ShowInFreshFolder();
    Find<QAction>(language.toLatin1().constData())->trigger();
    // Lets pending layout work run before any geometry is read.
    QCoreApplication::processEvents();
    auto* panel = Find<QWidget>("PnlButton");
    const char* const boxes[] = {"BtnSolve",     "GrpRowCount", "GrpNumDisplay",
                                 "GrpPrecision", "GrpDigits",   "GrpDecSep"};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        // geometry() is relative to the parent, so these comparisons need the boxes to be direct
        // children of the panel.
        const QRect box = Find<QWidget>(boxes[i])->geometry();
        QVERIFY2(panel->rect().contains(box), boxes[i]);
        for (std::size_t j = i + 1; j < std::size(boxes); ++j) {
            // Touching is allowed: a box 10 wide at x = 0 clears one at x = 10, but not one at x =
            // 9.
            QVERIFY2(!box.intersects(Find<QWidget>(boxes[j])->geometry()), boxes[j]);
        }
    }
    for (const char* name : {"GrpNumDisplay", "GrpDecSep"}) {
        auto* group = Find<QGroupBox>(name);
        const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
        // QGroupBox keeps its own initStyleOption protected, so the option is filled in by hand.
        QStyleOptionGroupBox frame;
        frame.initFrom(group);
        frame.text = group->title();
        frame.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect inside =
            group->style()
                ->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxContents, group)
                .adjusted(1, 1, -1, -1);
        for (qsizetype i = 0; i < items.size(); ++i) {
            QRadioButton* item = items.at(i);
            const QString what = QStringLiteral("%1: %2").arg(QLatin1String(name), item->text());
            QVERIFY2(inside.contains(item->geometry()), qPrintable(what));
            QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(what));
            QStyleOptionButton option;
            option.initFrom(item);
            const int circle = item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, item);
            // The taller of the two decides: with a circle of 13 and a text line of 16, the item
            // needs 16.
            QVERIFY2(item->height() >= std::max(circle, item->fontMetrics().height()), qPrintable(what));
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                QVERIFY2(!item->geometry().intersects(items.at(j)->geometry()), qPrintable(what));
            }
        }
    }
}

QTEST_MAIN(WindowRulesTest)
#include "window_rules_test.moc"
