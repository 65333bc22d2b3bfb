#pragma once
// The command line's `--steps FILE`: prints the elimination of the system in
// FILE step by step on the terminal and ends, with no window and no display.
//
// The options are those of --solve (session/solve_command.h, which defines
// them): --form automatic|exponent|fixed|fraction (automatic), --precision P
// (6), --digits G (2, or 4 in the fixed form), --decimal-comma, --no-exact
// (80-bit steps, as the grids' results come about), and --output, here
// text|json|latex|html (text). Precision and digits are used as the display
// rules clamp them. Documents are in English.
//
// ParseStepsCommand returns nothing when the arguments do not ask for
// --steps, and sets error for a value it cannot take. RunStepsCommand writes
// the document to out and returns 0, or writes the reason (a file that
// cannot be read or is no equation data file) to err and returns 2, as
// --solve does for those. A system without a solution is no failure: its
// steps say where they stopped.

#include "session/session_steps.h"
#include "session/step_documents.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class QCommandLineParser;

namespace kovrin {

enum class StepsOutput { Text, Json, Latex, Html };

struct StepsCommand {
    QString File;
    StepsForm Form;
    StepsOutput Output = StepsOutput::Text;
};

// Adds --steps to parser (its other options are --solve's).
void DescribeStepsOptions(QCommandLineParser& parser);
std::optional<StepsCommand> ParseStepsCommand(const QStringList& arguments, QString& error);
int RunStepsCommand(const StepsCommand& command, std::FILE* out, std::FILE* err);

} // namespace kovrin
