#include "ui/command_line.h"

#include "session/solve_command.h"
#include "ui/steps_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace kovrin {

QString ProgramVersion() {
    return QStringLiteral(KOVRIN_VERSION);
}

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Solves N linear equations in N unknowns by Gauss-Jordan elimination."));
    parser.addHelpOption();
    parser.addVersionOption();
    AddSolveOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("An equation data file to open."),
                                 QStringLiteral("[FILE]"));
    DescribeStepsOptions(parser);
}

bool AnswersOnTerminal(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // Unknown options make parse() return false, but the known ones are
    // still recognised.
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

QString ProcessCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // Told the way QCommandLineParser tells its own errors.
        std::fprintf(stderr, "%s: only one file can be opened\n", ProgramName);
        std::exit(1);
    }
    return files.value(0);
}

} // namespace kovrin
