#pragma once
// The command line's `--steps FILE`: prints the elimination of the system in
// FILE step by step on the terminal and ends, with no window and no display.
//
// The display-form options are those of --solve (session/command_line.h);
// --no-exact gives the 80-bit steps, as the grids' results come about, and
// --output is text|json|latex|html (text). Documents are in English.
//
// ParseStepsCommand returns nothing when the command line does not ask for
// --steps, and sets error for a value it cannot take. RunStepsCommand writes
// the document to out and returns 0, or writes the reason (a file that
// cannot be read or is no equation data file) to err and returns 2, as
// --solve does for those. A system without a solution is no failure: its
// steps say where they stopped.

#include "session/command_line.h"
#include "session/session_steps.h"
#include "session/step_documents.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace kovrin {

enum class StepsOutput { Text, Json, Latex, Html };

struct StepsCommand {
    QString File;
    StepsForm Form;
    StepsOutput Output = StepsOutput::Text;
};

std::optional<StepsCommand> ParseStepsCommand(const CommandLine& line, QString& error);
int RunStepsCommand(const StepsCommand& command, std::FILE* out, std::FILE* err);

} // namespace kovrin
