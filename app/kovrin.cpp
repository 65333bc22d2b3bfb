// The program block: the command line, the application and the main window,
// then the message loop until the main window has closed.

#include "core/float_environment.h"
#include "core/program_identity.h"
#include "session/command_line.h"
#include "session/program_files.h"
#include "session/solve_command.h"
#include "session/steps_command.h"
#include "ui/exit_after_paint.h"
#include "ui/main_window.h"
#include "ui/painted_style.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <string_view>

namespace {

QStringList RawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Help, the version, --solve and --steps: printed on the terminal, no
// display needed.
int AnswerWithoutWindow(kovrin::CommandLine& line, int argc, char* argv[]) {
    const QCoreApplication terminal(argc, argv);
    switch (line.Asked()) {
    case kovrin::CommandAsked::Solve: {
        const kovrin::SolveCommandResult result = kovrin::RunSolveCommand(line);
        std::fputs(result.Output.toLocal8Bit().constData(), stdout);
        std::fputs(result.Error.toLocal8Bit().constData(), stderr);
        return result.ExitCode;
    }
    case kovrin::CommandAsked::Steps: {
        QString error;
        const auto steps = kovrin::ParseStepsCommand(line, error);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", kovrin::ProgramCommand, error.toLocal8Bit().constData());
            return 2;
        }
        return kovrin::RunStepsCommand(*steps, stdout, stderr);
    }
    case kovrin::CommandAsked::Terminal:
    case kovrin::CommandAsked::Window:
        break;
    }
    return kovrin::AnswerOnTerminal(line);
}

} // namespace

int main(int argc, char* argv[]) {
    // Before anything computes: a library loaded with the program may have
    // lowered the x87 precision, and every path below (the window, --solve,
    // --steps) works in Extended. Threads started later inherit the setting.
    kovrin::SetUpFloatingPoint();
    // The terminal's "kovrin 1.0"; the name also names the per-user settings folder.
    QCoreApplication::setApplicationName(QString::fromLatin1(kovrin::ProgramCommand));
    const std::string_view version = kovrin::ProgramVersion();
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(version.data(), static_cast<qsizetype>(version.size())));
    // Parsed before any application object exists: a GUI application would
    // need a display before it could parse anything.
    kovrin::CommandLine line(RawArguments(argc, argv));
    if (line.Asked() != kovrin::CommandAsked::Window) {
        return AnswerWithoutWindow(line, argc, argv);
    }
    QApplication application(argc, argv);
    // Wraps the style the platform or -style chose.
    QApplication::setStyle(new kovrin::PaintedStyle(QStyleFactory::create(QApplication::style()->name())));
    QApplication::setWindowIcon(kovrin::ProgramIcon());
    kovrin::WindowSetup setup{kovrin::ProgramSettingsFile(), kovrin::RegionalSeparators()};
    setup.StartFile = line.StartFile();
    kovrin::TMainWindow window(std::move(setup));
    window.show();
    // For timing the start-up from outside.
    if (qEnvironmentVariableIntValue("KOVRIN_EXIT_AFTER_SHOW") == 1) {
        kovrin::LeaveAfterFirstPaint(window);
    }
    return QApplication::exec();
}
