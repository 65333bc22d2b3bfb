// The program block: the command line, the application and the main window,
// then the message loop until the main window has closed.

#include "core/float_environment.h"
#include "core/program_identity.h"
#include "session/program_files.h"
#include "session/solve_command.h"
#include "ui/command_line.h"
#include "ui/exit_after_paint.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/steps_command.h"

#include <QApplication>
#include <QStringList>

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
    // Help and version are answered without a display: a GUI application
    // would need one before it could parse anything.
    if (kovrin::AnswersOnTerminal(RawArguments(argc, argv))) {
        const QCoreApplication terminal(argc, argv);
        kovrin::ProcessCommandLine(terminal);
        return 0;
    }
    // Results for scripts: no display, no settings, no window.
    if (kovrin::AsksToSolve(RawArguments(argc, argv))) {
        const QCoreApplication terminal(argc, argv);
        const kovrin::SolveCommandResult result = kovrin::RunSolveCommand(QCoreApplication::arguments());
        std::fputs(result.Output.toLocal8Bit().constData(), stdout);
        std::fputs(result.Error.toLocal8Bit().constData(), stderr);
        return result.ExitCode;
    }
    // The steps, too, are printed without a window or a display.
    QString stepsError;
    if (const auto steps = kovrin::ParseStepsCommand(RawArguments(argc, argv), stepsError)) {
        if (!stepsError.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", kovrin::ProgramCommand, stepsError.toLocal8Bit().constData());
            return 2;
        }
        return kovrin::RunStepsCommand(*steps, stdout, stderr);
    }
    QApplication application(argc, argv);
    const QString startFile = kovrin::ProcessCommandLine(application);
    QApplication::setWindowIcon(kovrin::ProgramIcon());
    kovrin::WindowSetup setup{kovrin::ProgramSettingsFile(), kovrin::RegionalSeparators()};
    setup.StartFile = startFile;
    kovrin::TMainWindow window(std::move(setup));
    window.show();
    // For timing the start-up from outside.
    if (qEnvironmentVariableIntValue("KOVRIN_EXIT_AFTER_SHOW") == 1) {
        kovrin::LeaveAfterFirstPaint(window);
    }
    return QApplication::exec();
}
