/*
 * Tells whether a key press means undo or redo, testing Ctrl+Y and Ctrl+Shift+Z besides the
 * desktop's own bindings, which need not include both.
 */
#include "ui/adapters/undo_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace kovrin {

bool UndoKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace kovrin
