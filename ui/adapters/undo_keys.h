#pragma once
// The keys of the window's undo and redo commands (Ctrl+Z; Ctrl+Y and
// Ctrl+Shift+Z; the desktop's own undo and redo keys). A text box inside the
// window leaves them to those commands, which walk the document's steps,
// instead of undoing its own text: it does not accept their ShortcutOverride.

class QKeyEvent;

namespace kovrin {

bool UndoKey(const QKeyEvent& key);

} // namespace kovrin
