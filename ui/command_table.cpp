// The tables of the window's commands, menus and tool bar.

#include "ui/command_table.h"

#include "ui/main_window.h"

namespace kovrin {

// The table is built on the first call and lives until the program ends, so the span and pointers
// into it stay valid. A field a row leaves out keeps the default from Command: FilePrint, for one,
// has no hint, picture, keys or button and is no switch. Rows stand in the order of CommandId, so
// a new command goes at the same place in both. As a member of TMainWindow the function may name
// the window's handlers whatever their access.
std::span<const Command> TMainWindow::Commands() {
    using Id = CommandId;
    using W = TMainWindow;
    // The program's own keys first (the menu shows the first), then the
    // desktop's standard ones. Not every platform theme has standard keys
    // for Save As and Exit; Redo has Ctrl+Y and Ctrl+Shift+Z whatever the
    // desktop's own habit.
    static const Command table[] = {
        {.Id = Id::FileNew,
         .Name = "MnuFileNew",
         .Caption = TextId::MenuFileNew,
         .Hint = TextId::HintNew,
         .Picture = "page",
         .Keys = {QKeySequence::New},
         .Button = "BtnFileNew",
         .Handler = &W::MnuFileNewClick},
        {.Id = Id::FileOpen,
         .Name = "MnuFileOpen",
         .Caption = TextId::MenuFileOpen,
         .Hint = TextId::HintOpen,
         .Picture = "folder",
         .Keys = {Qt::Key_F3, QKeySequence::Open},
         .Button = "BtnFileOpen",
         .Handler = &W::MnuFileOpenClick},
        {.Id = Id::FileSave,
         .Name = "MnuFileSave",
         .Caption = TextId::MenuFileSave,
         .Hint = TextId::HintSave,
         .Picture = "disk",
         .Keys = {Qt::Key_F2, QKeySequence::Save},
         .Button = "BtnFileSave",
         .Handler = &W::MnuFileSaveClick},
        {.Id = Id::FileSaveAs,
         .Name = "MnuFileSaveAs",
         .Caption = TextId::MenuFileSaveAs,
         .Keys = {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S)},
         .Handler = &W::MnuFileSaveAsClick},
        {.Id = Id::FileSaveSteps,
         .Name = "MnuFileSaveSteps",
         .Caption = TextId::MenuSaveSteps,
         .Handler = &W::MnuFileSaveStepsClick},
        {.Id = Id::FilePrint,
         .Name = "MnuFilePrint",
         .Caption = TextId::MenuPrint,
         .Handler = &W::MnuFilePrintClick},
        {.Id = Id::FileExit,
         .Name = "MnuFileExit",
         .Caption = TextId::MenuFileExit,
         .Hint = TextId::HintExit,
         .Picture = "door",
         .Keys = {QKeyCombination(Qt::AltModifier, Qt::Key_X),
                  QKeyCombination(Qt::ControlModifier, Qt::Key_Q)},
         .Button = "BtnExit",
         .Handler = &W::MnuFileExitClick},
        {.Id = Id::EditUndo,
         .Name = "MnuEditUndo",
         .Caption = TextId::MenuUndo,
         .Keys = {QKeySequence::Undo},
         .Handler = &W::MnuEditUndoClick},
        {.Id = Id::EditRedo,
         .Name = "MnuEditRedo",
         .Caption = TextId::MenuRedo,
         .Keys = {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
                  QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z), QKeySequence::Redo},
         .Handler = &W::MnuEditRedoClick},
        // In a cell editor or a number box these keys stay the text box's
        // own: it takes them before the window's commands.
        {.Id = Id::EditCopy,
         .Name = "MnuEditCopy",
         .Caption = TextId::MenuEditCopy,
         .Keys = {QKeySequence::Copy},
         .Handler = &W::MnuEditCopyClick},
        {.Id = Id::EditCopyFractions,
         .Name = "MnuEditCopyFractions",
         .Caption = TextId::MenuEditCopyFractions,
         .Handler = &W::MnuEditCopyFractionsClick},
        {.Id = Id::EditPaste,
         .Name = "MnuEditPaste",
         .Caption = TextId::MenuEditPaste,
         .Keys = {QKeySequence::Paste},
         .Handler = &W::MnuEditPasteClick},
        {.Id = Id::EditCopySystem,
         .Name = "MnuEditCopySystem",
         .Caption = TextId::MenuEditCopySystem,
         .Handler = &W::MnuEditCopySystemClick},
        {.Id = Id::EditSelectAll,
         .Name = "MnuEditSelectAll",
         .Caption = TextId::MenuEditSelectAll,
         .Keys = {QKeySequence::SelectAll},
         .Handler = &W::MnuEditSelectAllClick},
        {.Id = Id::OptToolBar,
         .Name = "MnuOptToolBar",
         .Caption = TextId::MenuToolBar,
         .Checkable = true,
         .Handler = &W::MnuOptToolBarClick},
        {.Id = Id::OptHints,
         .Name = "MnuOptHints",
         .Caption = TextId::MenuHints,
         .Hint = TextId::HintHints,
         .Picture = "bulb",
         .Checkable = true,
         .Button = "BtnHints",
         .Handler = &W::MnuOptHintsClick},
        {.Id = Id::OptExact,
         .Name = "MnuOptExact",
         .Caption = TextId::MenuExact,
         .Hint = TextId::HintExact,
         .Checkable = true,
         .Handler = &W::MnuOptExactClick},
        {.Id = Id::OptFont,
         .Name = "MnuOptFont",
         .Caption = TextId::MenuFont,
         .Hint = TextId::HintFont,
         .Picture = "letter",
         .Button = "BtnFont",
         .Handler = &W::MnuOptFontClick},
        {.Id = Id::OptEnglish,
         .Name = "MnuOptLngUS",
         .Caption = TextId::MenuEnglish,
         .Hint = TextId::HintEnglish,
         .Picture = "flag_uk",
         .Checkable = true,
         .Button = "BtnLngUS",
         .Handler = &W::MnuOptLngUSClick},
        {.Id = Id::OptDutch,
         .Name = "MnuOptLngNL",
         .Caption = TextId::MenuDutch,
         .Hint = TextId::HintDutch,
         .Picture = "flag_nl",
         .Checkable = true,
         .Button = "BtnLngNL",
         .Handler = &W::MnuOptLngNLClick},
        {.Id = Id::ViewSteps,
         .Name = "MnuViewSteps",
         .Caption = TextId::MenuSteps,
         .Hint = TextId::HintSteps,
         .Picture = "steps",
         .Keys = {Qt::Key_F4},
         .Button = "BtnSteps",
         .Handler = &W::MnuViewStepsClick},
        {.Id = Id::HelpAbout,
         .Name = "MnuHelpAbout",
         .Caption = TextId::MenuAbout,
         .Hint = TextId::HintAbout,
         .Picture = "question",
         .Keys = {Qt::Key_F1},
         .Button = "BtnHelp",
         .Handler = &W::MnuHelpAboutClick},
        // Enter presses Solve from any control, as in a dialog (Qt honours
        // default buttons only inside dialogs); so does Ctrl+Enter, as in
        // programs where Enter alone moves on.
        {.Id = Id::Solve,
         .Name = "ActSolve",
         .Caption = TextId::Solve,
         .Keys = {Qt::Key_Return, Qt::Key_Enter, QKeyCombination(Qt::ControlModifier, Qt::Key_Return),
                  QKeyCombination(Qt::ControlModifier, Qt::Key_Enter)},
         .Handler = &W::ActSolveClick},
    };
    // This checks the number of rows, not their order: an id added without its row stops the
    // build, while two swapped rows still compile. Count stands last in CommandId and so equals
    // the number of ids before it, 23 here.
    static_assert(std::size(table) == CommandCount, "one row per command");
    return table;
}

// Flattens the command's keys into plain sequences, keeping the table's order because the first
// one is what the menu shows. A command without keys gives an empty list. For EditRedo the list
// starts with Ctrl+Y and Ctrl+Shift+Z; when the desktop's own Redo is one of these, it is not
// added again, and only its other bindings follow.
QList<QKeySequence> KeySequences(const Command& command) {
    QList<QKeySequence> keys;
    // Both kinds of key pass through here, so a repeat is found whether it comes from the
    // program's own keys or from the desktop's. The earlier one keeps its place. Empty sequences
    // are dropped, as they name no key.
    const auto add = [&keys](const QKeySequence& key) {
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    };
    for (const CommandKey& key : command.Keys) {
        // The variant holds one of two types: get_if gives null for a standard key, so the
        // std::get in the other branch cannot fail. A third type in CommandKey would need a branch
        // of its own here.
        if (const auto* own = std::get_if<QKeyCombination>(&key)) {
            add(QKeySequence(*own));
        } else {
            // One standard key can stand for several sequences, or for none where the platform has
            // no binding. In that case the loop adds nothing and the command keeps just its other
            // keys.
            for (const QKeySequence& binding :
                 QKeySequence::keyBindings(std::get<QKeySequence::StandardKey>(key)))
                add(binding);
        }
    }
    return keys;
}

// The order of the rows is the order of the menu bar, and the order of the items is that inside
// each menu. Each command except Solve has a place here. Like the commands, the table is built
// once and the span stays valid until the program ends.
std::span<const MenuSpec> Menus() {
    using Id = CommandId;
    // A sub-menu is tied to its row by text alone: SubMenu{"MnuOptLanguage"} must be spelled as
    // the Name of the row below it, and the compiler cannot check that. Rename both together. A
    // bare CommandId, a Separator and the other item types each convert to MenuItem by themselves.
    static const MenuSpec menus[] = {
        {"MnuFile",
         TextId::MenuFile,
         {Id::FileNew, Id::FileOpen, Id::FileSave, Id::FileSaveAs, Separator{"N2"}, Id::FileSaveSteps,
          Id::FilePrint, RecentFilesPlace{}, Separator{"N1"}, Id::FileExit}},
        {"MnuEdit",
         TextId::MenuEdit,
         {Id::EditUndo, Id::EditRedo, Separator{"N4"}, Id::EditCopy, Id::EditCopyFractions, Id::EditPaste,
          Id::EditCopySystem, Id::EditSelectAll}},
        {"MnuOptions",
         TextId::MenuOptions,
         {Id::OptToolBar, Id::OptHints, Id::OptExact, Id::OptFont, SubMenu{"MnuOptLanguage"}}},
        {"MnuOptLanguage", TextId::MenuLanguage, {Id::OptEnglish, Id::OptDutch}},
        {"MnuView", TextId::MenuView, {Id::ViewSteps}},
        {"MnuHelp", TextId::MenuHelp, {Id::HelpAbout}},
    };
    // The span takes its length from the array, so a new menu needs no count changed elsewhere.
    return menus;
}

// An empty pair of braces leaves Command unset and so makes a separator. The ids here are exactly
// the commands whose row in Commands has a Button name, and each of those rows has a picture too;
// a button added here needs both fields there.
std::span<const ToolBarItem> ToolBarItems() {
    using Id = CommandId;
    // The flags are wider than the other pictures.
    constexpr int FlagWidth = 32;
    // A picture 28 wide in a button 32 wide leaves 4 pixels of width to spare. Items that give
    // neither value keep 0 and an empty size, which stand for the bar's own measures.
    constexpr QSize FlagSize(28, 17);
    static const ToolBarItem items[] = {
        {Id::FileExit},
        {},
        {Id::FileNew},
        {Id::FileOpen},
        {Id::FileSave},
        {},
        {Id::OptHints},
        {Id::OptFont},
        {Id::ViewSteps},
        {},
        {Id::HelpAbout},
        {},
        {Id::OptEnglish, FlagWidth, FlagSize},
        {Id::OptDutch, FlagWidth, FlagSize},
    };
    // Points into the static table, so callers may keep the span.
    return items;
}

} // namespace kovrin
