#pragma once
// The data file of "kovrin --solve" and "kovrin --steps", read as the window's
// Open reads it, with what the window would tell about it, as lines for
// standard error: a refused file names its full path and why (the system's
// reason, or the value that is no number, out of range, or the bad order);
// a file with values missing or left over is taken, with the window's note
// on each. Texts are the English ones. Never throws except std::bad_alloc.

#include "core/equation_state.h"

#include <QString>
#include <QStringList>

namespace kovrin {

struct CommandFile {
    bool Loaded = false;
    // The refusal, or the notes of a taken file; no "kovrin: " before them.
    QStringList Messages;
};

// Reads name into state; a refused file leaves state as it was.
CommandFile ReadCommandFile(const QString& name, EquationState& state);

} // namespace kovrin
