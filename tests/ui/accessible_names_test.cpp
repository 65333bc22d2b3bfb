// The windows as screen readers find them through Qt's accessibility: every
// control has a name in the language in force, and the status bar shows its
// panels with their meanings and whole texts, following a Solve and a switch
// of language.

#include "tests/support/window_fixture.h"

#include "ui/adapters/status_panels.h"
#include "ui/data_panel.h"
#include "ui/main_window.h"
#include "ui/steps_window.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// What a user works or reads: these must be named.
bool Interactive(QAccessible::Role role) {
    // Bars and menus count as well as the controls in them. Roles not listed, such as static text,
    // may go without a name.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::MenuBar:
    case QAccessible::MenuItem:
    case QAccessible::PopupMenu:
    case QAccessible::ToolBar:
    case QAccessible::StatusBar:
        return true;
    default:
        return false;
    }
}

// Makes a failure traceable to a widget: the role as a number, then the class, the object name and
// the parent's object name. An accessible node need not have a QObject behind it, and then the
// role is all there is.
QString Describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    QString text = QStringLiteral("role %1").arg(node->role());
    if (object) {
        text += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
                object->objectName();
        if (object->parent()) {
            text += QStringLiteral(" in ") + object->parent()->objectName();
        }
    }
    return text;
}

// The unnamed controls below node; a table's cells are its own business.
void FindUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
    // Trimmed, so a name made of blanks counts as missing.
    if (Interactive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        unnamed << Describe(node);
    }
    // The check above comes before this return, so the table itself still needs a name; only the
    // descent into it stops.
    if (node->role() == QAccessible::Table) {
        return;
    }
    // An interface may return null for a child, which is skipped here.
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            FindUnnamed(child, unnamed);
        }
    }
}

// Searches depth first and starts with node itself, so the first match in child order is returned,
// or null when the role does not occur.
QAccessibleInterface* FindRole(QAccessibleInterface* node, QAccessible::Role role) {
    if (node->role() == role) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            if (QAccessibleInterface* found = FindRole(child, role)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The object must have an accessible interface, as widgets do, since the result is used at once.
QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

// Each data row gets a new window in a new folder, so neither the language nor an opened file
// carries over. The tests then read the window through QAccessible as a screen reader does.
class AccessibleNamesTest : public WindowFixture {
    Q_OBJECT
private slots:
    void init() { ShowInFreshFolder(); }
    void cleanup() { TearDownWindow(); }
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void statusPanelsShowTheirWholeTexts_data();
    void statusPanelsShowTheirWholeTexts();

private:
    // Goes through the menu commands, so the switch takes the path a user's choice takes. A name
    // other than "Dutch" selects English.
    void SwitchTo(const QString& language) {
        Run(language == QLatin1String("Dutch") ? "MnuOptLngNL" : "MnuOptLngUS");
    }
};

// The order of the names must match the indexes 0 to 3 used at the end of everyControlIsNamed.
// "Exit" is the same in both languages.
void AccessibleNamesTest::everyControlIsNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // Solve, rows box, status bar, the Exit button
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringList{QStringLiteral("Solve"), QStringLiteral("Number of Rows"),
                                            QStringLiteral("Status bar"), QStringLiteral("Exit")};
    QTest::newRow("Dutch") << QStringLiteral("Dutch")
                           << QStringList{QStringLiteral("Los op"), QStringLiteral("Aantal rijen"),
                                          QStringLiteral("Statusbalk"), QStringLiteral("Exit")};
}

// Collects the unnamed controls from several searches into one list, so that a single failure
// reports them together instead of stopping at the first.
void AccessibleNamesTest::everyControlIsNamed() {
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    SwitchTo(language);
    Run("MnuViewSteps");
    QStringList unnamed;
    // The main window and the steps window are walked separately, each from its own root.
    for (QWidget* window : {static_cast<QWidget*>(FWindow.get()), static_cast<QWidget*>(&FWindow->Steps())}) {
        FindUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    }
    // Pop-up menus and the tool bar's buttons, the one for what has no room too.
    for (QMenu* menu : FWindow->findChildren<QMenu*>()) {
        FindUnnamed(QAccessible::queryAccessibleInterface(menu), unnamed);
    }
    const QList<QToolButton*> buttons = Find<QToolBar>("ToolBar")->findChildren<QToolButton*>();
    // Without this the loop below would pass on a tool bar in which no buttons were found; at
    // least ten are required.
    QVERIFY(buttons.size() > 9);
    for (QToolButton* button : buttons) {
        if (Name(button).isEmpty()) {
            unnamed << QStringLiteral("tool button ") + button->objectName();
        }
    }
    for (StringGrid* grid : FWindow->Data().Grids()) {
        // A grid may have no editor at this moment, and then there is nothing to name.
        if (grid->Editor() && Name(grid->Editor()).isEmpty()) {
            unnamed << QStringLiteral("editor of ") + grid->objectName();
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // The names are the language's.
    QCOMPARE(Name(Find<QWidget>("BtnSolve")), names[0]);
    QCOMPARE(Name(Find<QWidget>("EditRowCount")), names[1]);
    QCOMPARE(Name(Find<QWidget>("StatusBar")), names[2]);
    QCOMPARE(Name(Find<QWidget>("BtnExit")), names[3]);
}

// The determinant of the worked example is 2 x 4 - (-1) x 0.5 = 8.5, which the Dutch window writes
// with a comma.
void AccessibleNamesTest::statusPanelsShowTheirWholeTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("determinant");
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringList{QStringLiteral("Determinant"), QStringLiteral("Condition number"),
                                            QStringLiteral("File"), QStringLiteral("Results shown")}
                             << QStringLiteral("8.5");
    QTest::newRow("Dutch") << QStringLiteral("Dutch")
                           << QStringList{QStringLiteral("Determinant"), QStringLiteral("Conditiegetal"),
                                          QStringLiteral("Bestand"), QStringLiteral("Getoonde resultaten")}
                           << QStringLiteral("8,5");
}

// Loads and solves in one language, switches to the other, and then compares each panel as shown
// with what the accessible tree says of it.
void AccessibleNamesTest::statusPanelsShowTheirWholeTexts() {
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QFETCH(QString, determinant);
    // A file name far wider than the bar, which draws it cut short.
    const QString file =
        Path(QStringLiteral("a-system-with-a-name-much-longer-than-the-status-bar-has-room-for-"
                            "even-on-a-wide-screen-and-then-some-more.dat"));
    Write(file, ExampleFile());
    // Solved in the other language: the panels follow the switch.
    SwitchTo(language == QLatin1String("Dutch") ? QStringLiteral("English") : QStringLiteral("Dutch"));
    FWindow->OpenFromOutside(file);
    Solve();
    // Ends the test here if the system was not solved, since the panel checks below need its
    // results.
    QVERIFY(FWindow->Model().Rounded().FSolved);
    SwitchTo(language);
    // Lets events posted by the switch run before the panels are read.
    QApplication::processEvents();
    // Found by its role from the window down, and not by object name, so the bar must really be
    // linked into the accessible tree.
    QAccessibleInterface* bar =
        FindRole(QAccessible::queryAccessibleInterface(FWindow.get()), QAccessible::StatusBar);
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 4);
    const StatusLine& status = FWindow->Status();
    // Ties child i of the bar to its panel number; names[i] follows the same order.
    const int panels[] = {TMainWindow::PanelDeterminant, TMainWindow::PanelCondition,
                          TMainWindow::PanelFileName, TMainWindow::PanelSource};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* panel = bar->child(i);
        QCOMPARE(panel->role(), QAccessible::StaticText);
        // Parent, child and index must agree, because a screen reader moves through the tree in
        // both directions.
        QCOMPARE(panel->parent(), bar);
        QCOMPARE(bar->indexOfChild(panel), i);
        QCOMPARE(panel->text(QAccessible::Name), names[i]);
        const QString text = status.Panels(panels[i]).Text.trimmed();
        QVERIFY(!text.isEmpty());
        // The value is the panel's full text without padding, even where the bar draws it
        // shortened.
        QCOMPARE(panel->text(QAccessible::Value), text);
        // The description may say more, but has to begin with the text.
        QVERIFY(panel->text(QAccessible::Description).startsWith(text));
    }
    QCOMPARE(bar->child(0)->text(QAccessible::Value), determinant);
    QCOMPARE(bar->child(2)->text(QAccessible::Value), file);
    // Proves that the file name did not fit. Otherwise the check of its whole text would say
    // nothing about a shortened panel.
    QVERIFY(status.Panels(TMainWindow::PanelFileName).Elided);
}

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
