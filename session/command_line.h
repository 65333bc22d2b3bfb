#pragma once
// The program's command line, parsed once: "kovrin [FILE]" opens FILE in the
// window; -h/--help and -v/--version answer on the terminal; --solve FILE and
// --steps FILE print results or steps with no window and no display
// (session/solve_command.h, session/steps_command.h), with the display-form
// options they share: --form automatic|exponent|fixed|fraction, --precision
// P, --digits G, --decimal-comma and --no-exact, whose defaults are the
// program's own (core/defaults.h).
//
// Qt's own GUI options (-platform, -style, -geometry ...) are known and
// accepted everywhere, also beside --solve: Qt takes off those it uses and
// the rest are ignored.
//
// Widget-free; nothing here throws except std::bad_alloc. AnswerOnTerminal
// alone ends the process (for help and the version, as Qt's parser does).

#include "session/session_steps.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace kovrin {

enum class CommandAsked {
    Window,   // the window, with the file to open, if any
    Terminal, // help, the version or a command line that is wrong
    Solve,
    Steps,
};

class CommandLine {
public:
    // arguments: the program's name first, as the process got them.
    explicit CommandLine(const QStringList& arguments);

    CommandAsked Asked() const { return FAsked; }
    // False when an option is unknown or lacks its value.
    bool Parsed() const { return FParsed; }
    const QCommandLineParser& Parser() const { return FParser; }
    // The file the window opens at start; empty for none.
    QString StartFile() const;

private:
    QCommandLineParser FParser;
    bool FParsed = false;
    CommandAsked FAsked = CommandAsked::Window;

    friend int AnswerOnTerminal(CommandLine& line);
};

// What --solve and --steps share: the display form and the exact switch, or
// the one-line complaint about a value that cannot be taken.
std::optional<StepsForm> ReadFormOptions(const QCommandLineParser& parser, QString& complaint);

// For a command line that asks for the terminal: prints help or the version
// and ends the process, or prints what is wrong on standard error and
// returns the exit code: 2 for a wrong --solve or --steps command or options
// that do not go together, as those commands tell their other errors; 1
// otherwise (an unknown option, a second file). Needs a QCoreApplication.
int AnswerOnTerminal(CommandLine& line);

} // namespace kovrin
