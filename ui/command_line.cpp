#include "ui/command_line.h"

#include "core/program_identity.h"
#include "session/solve_command.h"
#include "ui/steps_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace kovrin {

namespace {

// Qt's own options for every GUI program (QGuiApplication, QApplication and
// the X11 platform): the platform takes them off the arguments when it uses
// them, and those it leaves (-geometry on another platform) are no error.
void AcceptQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qmljsdebugger",
                                     "qwindowgeometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "session",
                                     "display",
                                     "geometry",
                                     "title",
                                     "name",
                                     "style",
                                     "stylesheet",
                                     "visual",
                                     "ncols",
                                     "im",
                                     "inputstyle",
                                     "fn",
                                     "font",
                                     "bg",
                                     "fg",
                                     "btn"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// What is wrong with options the parser took each on its own: empty for none.
QString Complaint(const QCommandLineParser& parser) {
    const bool solve = parser.isSet(QStringLiteral("solve"));
    const bool steps = parser.isSet(QStringLiteral("steps"));
    if (solve && steps) {
        return QStringLiteral("--solve and --steps cannot be combined");
    }
    if (solve || steps) {
        return {};
    }
    for (const char* name : {"form", "precision", "digits", "decimal-comma", "no-exact", "output"}) {
        if (parser.isSet(QString::fromLatin1(name))) {
            return QStringLiteral("--%1 needs --solve or --steps").arg(QString::fromLatin1(name));
        }
    }
    return {};
}

} // namespace

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Solves N linear equations in N unknowns by Gauss-Jordan elimination."));
    // Qt's options are words after one dash ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AcceptQtOptions(parser);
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
    // An unknown option or a second file is told on the terminal too: a
    // GUI application could not even start without a display.
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 1 || !Complaint(parser).isEmpty()) {
        return true;
    }
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

QString ProcessCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    if (const QString complaint = Complaint(parser); !complaint.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", ProgramCommand, complaint.toLocal8Bit().constData());
        std::exit(2);
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // Told the way QCommandLineParser tells its own errors.
        std::fprintf(stderr, "%s: only one file can be opened\n", ProgramCommand);
        std::exit(1);
    }
    return files.value(0);
}

} // namespace kovrin
