// The command table walked as a whole, and the window built from it: every
// command with its captions, its own names and keys, and its place in the
// menus and on the tool bar.

#include "tests/support/window_fixture.h"

#include "ui/command_table.h"
#include "ui/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Turns an id into a table row number. Looking up Commands()[Index(id)] is right only while row i
// holds the id of value i, which rowsStandInIdOrder checks.
std::size_t Index(CommandId id) {
    return static_cast<std::size_t>(id);
}

// The commands the menus hold.
QList<CommandId> InMenus() {
    QList<CommandId> placed;
    for (const MenuSpec& menu : Menus()) {
        for (const MenuItem& item : menu.Items) {
            // get_if yields null for an item of another kind, such as a separator, so that item is
            // passed over. Repeats are kept, which lets a count of 2 reveal a command placed
            // twice.
            if (const auto* id = std::get_if<CommandId>(&item))
                placed << *id;
        }
    }
    return placed;
}

} // namespace

// The first five tests read the static tables alone; the last two build a real window with
// ShowInFreshFolder and compare it with those tables. Qt Test runs cleanup after each test
// function, so TearDownWindow is also called where no window was shown.
class CommandTableTest : public WindowFixture {
    Q_OBJECT

private slots:
    void rowsStandInIdOrder();
    void everyCommandHasACaptionInBothLanguages();
    void namesAreUnique();
    void noTwoCommandsShareAKey();
    void everyButtonsCommandIsInAMenu();
    void theWindowHasEveryCommand();
    void theMenusFollowTheirTable();
    void cleanup() { TearDownWindow(); }
};

void CommandTableTest::rowsStandInIdOrder() {
    const std::span<const Command> commands = TMainWindow::Commands();
    // With the size equal to CommandCount and row i holding id i, the table can have no gap, no
    // duplicate and no swapped pair.
    QCOMPARE(commands.size(), CommandCount);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        QCOMPARE(Index(commands[i].Id), i);
        QVERIFY(commands[i].Handler);
    }
}

void CommandTableTest::everyCommandHasACaptionInBothLanguages() {
    for (const Command& command : TMainWindow::Commands()) {
        for (const Language language : {Language::English, Language::Dutch}) {
            QVERIFY2(!Msg(language, command.Caption).empty(), command.Name);
            // A hint is optional, but one that is present needs a text in both languages. The
            // command's name is the failure message, so the log tells which row lacks it.
            if (command.Hint)
                QVERIFY2(!Msg(language, *command.Hint).empty(), command.Name);
        }
    }
    for (const MenuSpec& menu : Menus()) {
        QVERIFY2(!Msg(Language::English, menu.Title).empty(), menu.Name);
        QVERIFY2(!Msg(Language::Dutch, menu.Title).empty(), menu.Name);
    }
}

// Tests and the settings find the window's parts by these names.
void CommandTableTest::namesAreUnique() {
    // Commands, buttons, menus and separators share one list, so a button named like a menu counts
    // as a clash too.
    QStringList names;
    for (const Command& command : TMainWindow::Commands()) {
        names << QString::fromLatin1(command.Name);
        if (command.Button)
            names << QString::fromLatin1(command.Button);
    }
    for (const MenuSpec& menu : Menus()) {
        names << QString::fromLatin1(menu.Name);
        for (const MenuItem& item : menu.Items) {
            // Command items are left out here: their names were added above, and a second entry
            // would look like a duplicate.
            if (const auto* line = std::get_if<Separator>(&item))
                names << QString::fromLatin1(line->Name);
        }
    }
    for (const QString& name : names)
        QVERIFY2(names.count(name) == 1, qPrintable(name));
}

void CommandTableTest::noTwoCommandsShareAKey() {
    QList<QKeySequence> seen;
    for (const Command& command : TMainWindow::Commands()) {
        // The list of seen keys spans the whole table, so a key that one command lists twice fails
        // as well.
        for (const QKeySequence& key : KeySequences(command)) {
            QVERIFY2(!seen.contains(key),
                     qPrintable(QString::fromLatin1(command.Name) + QLatin1Char(' ') + key.toString()));
            seen << key;
        }
    }
}

void CommandTableTest::everyButtonsCommandIsInAMenu() {
    const QList<CommandId> placed = InMenus();
    QList<CommandId> onToolBar;
    for (const ToolBarItem& item : ToolBarItems()) {
        // A tool bar item need not carry a command; one without has no menu entry to compare.
        if (!item.Command)
            continue;
        onToolBar << *item.Command;
        QVERIFY2(placed.contains(*item.Command), TMainWindow::Commands()[Index(*item.Command)].Name);
    }
    // A command names its button exactly when the tool bar shows it, once.
    for (const Command& command : TMainWindow::Commands())
        QCOMPARE(onToolBar.count(command.Id), command.Button ? 1 : 0);
    // Each command stands in at most one menu.
    for (const CommandId id : placed)
        QCOMPARE(placed.count(id), 1);
}

void CommandTableTest::theWindowHasEveryCommand() {
    ShowInFreshFolder();
    std::unique_ptr<TMainWindow>& window = FWindow;
    auto* toolBar = Component<QToolBar>(window.get(), "ToolBar");
    for (const Command& command : TMainWindow::Commands()) {
        auto* action = Component<QAction>(window.get(), command.Name);
        QCOMPARE(action->text(), QString::fromUtf8(Msg(Language::English, command.Caption)));
        // List equality also compares the order, so the primary shortcut, the first one, has to
        // match as well.
        QCOMPARE(action->shortcuts(), KeySequences(command));
        QCOMPARE(action->isCheckable(), command.Checkable);
        QCOMPARE(action->icon().isNull(), command.Picture == nullptr);
        QVERIFY(!action->isIconVisibleInMenu());
        if (command.Hint)
            QCOMPARE(action->toolTip(), QString::fromUtf8(Msg(Language::English, *command.Hint)));
        if (command.Button) {
            // The search starts at the tool bar, not at the window. Sharing the default action
            // makes the button follow the action's text, icon and enabled state.
            auto* button = Component<QToolButton>(toolBar, command.Button);
            QCOMPARE(button->defaultAction(), action);
        }
        // Its keys reach it from anywhere in the window: it stands in a menu
        // of the menu bar or among the window's own actions.
        QVERIFY2(InMenus().contains(command.Id) || window->actions().contains(action), command.Name);
    }
    for (const char* flag : {"BtnLngUS", "BtnLngNL"}) {
        auto* button = Component<QToolButton>(toolBar, flag);
        // An icon 28 wide in a button 32 wide leaves 4 pixels across for the frame.
        QCOMPARE(button->width(), 32);
        QCOMPARE(button->iconSize(), QSize(28, 17));
    }
}

void CommandTableTest::theMenusFollowTheirTable() {
    ShowInFreshFolder();
    std::unique_ptr<TMainWindow>& window = FWindow;
    QStringList bar;
    // This relies on the bar holding menus and no plain actions, since menu() is null for an
    // action that opens none.
    for (const QAction* item : window->menuBar()->actions())
        bar << item->menu()->objectName();
    QCOMPARE(bar, (QStringList{"MnuFile", "MnuEdit", "MnuOptions", "MnuView", "MnuHelp"}));
    // Lists the object names of a menu's visible entries in order, separators included. A submenu
    // is listed by its own name, because the action that opens it is a different object.
    const auto visible = [&window](const char* menu) {
        QStringList names;
        for (const QAction* item : Component<QMenu>(window.get(), menu)->actions()) {
            if (item->isVisible())
                names << (item->menu() ? item->menu()->objectName() : item->objectName());
        }
        return names;
    };
    QCOMPARE(visible("MnuFile"),
             (QStringList{"MnuFileNew", "MnuFileOpen", "MnuFileSave", "MnuFileSaveAs", "N2",
                          "MnuFileSaveSteps", "MnuFilePrint", "N1", "MnuFileExit"}));
    QCOMPARE(visible("MnuOptions"),
             (QStringList{"MnuOptToolBar", "MnuOptHints", "MnuOptExact", "MnuOptFont", "MnuOptLanguage"}));
    QCOMPARE(visible("MnuOptLanguage"), (QStringList{"MnuOptLngUS", "MnuOptLngNL"}));
    // The ampersand marks the keyboard mnemonic and is part of the title that Qt returns.
    QCOMPARE(Component<QMenu>(window.get(), "MnuOptLanguage")->title(), QStringLiteral("&Language"));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"
