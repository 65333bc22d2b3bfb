#pragma once
// The main window's commands, each described once: its QAction's object
// name, caption and hint from the catalogue, picture, keys, whether it is a
// switch, its tool-bar button and the window's handler. The menus and the
// tool bar are small tables of their own that name commands by id; the
// window builds its actions, menus, tool bar, connections and texts as loops
// over these tables (main_window.cpp, main_window_texts.cpp).
//
// A new command is one row in Commands (TMainWindow::Commands, in id order),
// its id, its place in a menu or the tool bar, and its handler.
// A command in no menu acts on the window's keys alone (Solve).

#include "texts/texts.h"

#include <QKeySequence>
#include <QSize>

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace kovrin {

class TMainWindow;

enum class CommandId : int {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileSaveSteps,
    FilePrint,
    FileExit,
    EditUndo,
    EditRedo,
    EditCopy,
    EditCopyFractions,
    EditPaste,
    EditCopySystem,
    EditSelectAll,
    OptToolBar,
    OptHints,
    OptExact,
    OptFont,
    OptEnglish,
    OptDutch,
    ViewSteps,
    HelpAbout,
    Solve,
    Count
};

inline constexpr std::size_t CommandCount = static_cast<std::size_t>(CommandId::Count);

// One of the program's own keys, or every binding the desktop has for one of
// its standard keys.
using CommandKey = std::variant<QKeyCombination, QKeySequence::StandardKey>;

struct Command {
    CommandId Id = CommandId::Count;
    // The QAction's object name.
    const char* Name = nullptr;
    TextId Caption = TextId::Title;
    // The tool tip its tool-bar button shows; none: the caption's.
    std::optional<TextId> Hint = std::nullopt;
    // The picture's name (ui/pictures.h); nullptr for none.
    const char* Picture = nullptr;
    // In order: the menu shows the first.
    std::vector<CommandKey> Keys = {};
    bool Checkable = false;
    // The object name of its tool-bar button; nullptr when it has none.
    const char* Button = nullptr;
    void (TMainWindow::*Handler)() = nullptr;
};

// The command's keys in order, each standard key by all its bindings, none
// twice.
QList<QKeySequence> KeySequences(const Command& command);

// A menu's items: commands, separator lines (by object name), a sub-menu
// (the object name of a menu of the table) and the place of the recent-files
// list.
struct Separator {
    const char* Name;
};
struct SubMenu {
    const char* Name;
};
struct RecentFilesPlace {};
using MenuItem = std::variant<CommandId, Separator, SubMenu, RecentFilesPlace>;

struct MenuSpec {
    const char* Name;
    TextId Title;
    std::vector<MenuItem> Items;
};

// In the menu bar's order; a menu that another one holds as its sub-menu
// follows it and stays out of the menu bar.
std::span<const MenuSpec> Menus();

// The tool bar from left to right; an item without a command is a separator.
struct ToolBarItem {
    std::optional<CommandId> Command = std::nullopt;
    // A fixed width and picture size (the flags); 0 and empty: the bar's own.
    int Width = 0;
    QSize PictureSize = {};
};

std::span<const ToolBarItem> ToolBarItems();

} // namespace kovrin
