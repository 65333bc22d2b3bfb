#pragma once
// "kovrin --solve FILE": the results of a data file on standard output, with
// no window and no display, for scripts and for checking. The same
// elimination, exact solve (with the same cost cut-off) and display rules as
// the window; settings and language are neither read nor written (texts are
// the English ones).
//
// Options: --form automatic|exponent|fixed|fraction (default automatic),
// --precision P (default 6), --digits G (default 2, 4 in fixed),
// --decimal-comma, --no-exact, --output text|csv|json (default text).
//
// With exact results every system gets its kind: one solution, none (with
// the equations that contradict) or infinitely many (with the general
// solution); in json the Fraction form gives every value in full. Without
// them the 80-bit run that finds no pivot says only that there is no unique
// solution.
//
// Exit codes: 0 one solution; 1 none, infinitely many, no unique solution
// (the output says which) or an overflow of the elimination without exact
// results; 2 an unreadable file or a bad option. Errors are one line on standard error. Never throws except
// std::bad_alloc.

#include "session/command_line.h"

#include <QString>

namespace kovrin {

struct SolveCommandResult {
    int ExitCode = 0;
    QString Output; // standard output, lines ended by "\n"
    QString Error;  // standard error: empty or one line ended by "\n"
};

// Runs the command of a command line that asks for --solve.
SolveCommandResult RunSolveCommand(const CommandLine& line);

} // namespace kovrin
