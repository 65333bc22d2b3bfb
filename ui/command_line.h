#pragma once
// The program's command line: "kovrin [FILE]" opens FILE at start;
// -h/--help and -v/--version answer on the terminal and end the program;
// --solve FILE and its options print results with no window
// (session/solve_command.h).
//
// AnswersOnTerminal looks at the raw arguments before any application object
// exists, so that help, the version and a wrong command line need no
// display. Qt's own GUI options (-platform, -style, -geometry ...) are known
// here and accepted: Qt takes off those it uses, the rest are ignored.
// StartFile is the FILE of the arguments that Qt left
// (QCoreApplication::arguments()), empty for none. Neither throws; an unknown
// option or a second file is reported by ProcessCommandLine on the
// terminal, ending the program with code 1; --solve with --steps, or an
// option of theirs (--form ...) without either, with code 2.

#include <QString>
#include <QStringList>

class QCommandLineParser;
class QCoreApplication;

namespace kovrin {

// Adds the options and the FILE argument to parser, with their help texts.
void DescribeCommandLine(QCommandLineParser& parser);

// True when the arguments (the program's name first) ask for help or the
// version, or hold an unknown option or more than one file.
bool AnswersOnTerminal(const QStringList& arguments);

// Runs the parser over the application's arguments: prints help, the version
// or an error and ends the process as QCommandLineParser::process does;
// otherwise returns the file to open at start, empty for none.
QString ProcessCommandLine(const QCoreApplication& application);

} // namespace kovrin
