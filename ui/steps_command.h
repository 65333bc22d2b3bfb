#pragma once
// The command line's `--steps FILE`: prints the elimination of the system in
// FILE step by step on the terminal and ends, with no window and no display.
//
// Options (all optional): --output text|json|latex|html (text), --form
// automatic|exponent|fixed|fraction (automatic), --precision N (6),
// --digits N (2, or 4 in the fixed form), --decimal-comma, --no-exact
// (80-bit steps, as the grids' results come about). The numbers are taken as
// the window's number boxes take them: brought into range, not refused.
// Documents are in English.
//
// ParseStepsCommand returns nothing when the arguments do not ask for
// --steps, and sets error for a value it cannot take. RunStepsCommand writes
// the document to out and returns 0, or writes the reason (a file that
// cannot be read or is no equation data file) to err and returns 1. A system
// without a solution is no failure: its steps say where they stopped.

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

// Adds --steps and its options to parser, with their help texts.
void DescribeStepsOptions(QCommandLineParser& parser);
std::optional<StepsCommand> ParseStepsCommand(const QStringList& arguments, QString& error);
int RunStepsCommand(const StepsCommand& command, std::FILE* out, std::FILE* err);

} // namespace kovrin
