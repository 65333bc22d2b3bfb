/*
 * Declares the command options, parses the arguments and decides what kind of run they ask for.
 * The CommandLine constructor describes the parser, parses and records the decision in FAsked.
 * AnswerOnTerminal goes through the conditions that led to CommandAsked::Terminal once more to
 * find what to print, so a condition added in one place needs its counterpart in the other.
 * ReadFormOptions is a separate step for the display options: their values are not looked at
 * before it runs, so a bad precision does not show in FAsked.
 */
#include "session/command_line.h"

#include "core/defaults.h"
#include "core/program_identity.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace kovrin {

namespace {

// Qt's own options for every GUI program (QGuiApplication, QApplication and
// the X11 platform): the platform takes them off the arguments when it uses
// them, and those it leaves (-geometry on another platform) are no error.
void AcceptQtOptions(QCommandLineParser& parser) {
    // The split into two lists matters for the words that follow. An option missing its value here
    // would leave "xcb" of "-platform xcb" behind as a positional argument, taken for the file to
    // open.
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
    // These take no value; listed above, they would swallow the next argument, perhaps the file
    // name.
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};
    for (const char* name : withValue) {
        // The non-empty value name is what makes the parser expect a value; as the option is
        // hidden, the help does not show it.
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

// form, precision and output carry defaults, so reading them gives a usable text even when they
// are not given. digits has none, because its default depends on the form; ReadFormOptions
// therefore asks whether it was set.
void AddPrintingOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("solve"),
         QStringLiteral("Print the results of the data file FILE and end (no window)."),
         QStringLiteral("FILE")},
        {QStringLiteral("steps"),
         QStringLiteral("Print the elimination of the data file FILE step by step and end (no window)."),
         QStringLiteral("FILE")},
        {QStringLiteral("form"),
         QStringLiteral("With --solve or --steps: the display form, automatic, exponent, fixed or fraction."),
         QStringLiteral("form"), QStringLiteral("automatic")},
        {QStringLiteral("precision"),
         QStringLiteral("With --solve or --steps: significant digits (%1 to %2, default %3).")
             .arg(MinPrecision)
             .arg(MaxPrecision)
             .arg(DefaultPrecision),
         QStringLiteral("P"), QString::number(DefaultPrecision)},
        {QStringLiteral("digits"),
         QStringLiteral("With --solve or --steps: exponent digits, or decimals in fixed (%1; %2).")
             .arg(DefaultExponentDigits)
             .arg(DefaultFixedPointDigits),
         QStringLiteral("G")},
        {QStringLiteral("decimal-comma"),
         QStringLiteral("With --solve or --steps: the comma as decimal separator.")},
        {QStringLiteral("no-exact"),
         QStringLiteral("With --solve or --steps: the 80-bit elimination's results only.")},
        {QStringLiteral("output"),
         QStringLiteral(
             "With --solve: text, csv or json; with --steps: text, json, latex or html (default text)."),
         QStringLiteral("output"), QStringLiteral("text")},
    });
}

void Describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Solves N linear equations in N unknowns by Gauss-Jordan elimination."));
    // Qt's options are words after one dash ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AcceptQtOptions(parser);
    parser.addHelpOption();
    parser.addVersionOption();
    AddPrintingOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("An equation data file to open."),
                                 QStringLiteral("[FILE]"));
}

// What is wrong with options the parser took each on its own: empty for none.
QString Complaint(const QCommandLineParser& parser) {
    const bool solve = parser.isSet(QStringLiteral("solve"));
    const bool steps = parser.isSet(QStringLiteral("steps"));
    if (solve && steps) {
        return QStringLiteral("--solve and --steps cannot be combined");
    }
    // With one of the two given, the display options are allowed; their values are checked later
    // by ReadFormOptions.
    if (solve || steps) {
        return {};
    }
    // isSet tells only of options given on the command line, so the declared defaults of form,
    // precision and output do not raise this complaint.
    for (const char* name : {"form", "precision", "digits", "decimal-comma", "no-exact", "output"}) {
        if (parser.isSet(QString::fromLatin1(name))) {
            return QStringLiteral("--%1 needs --solve or --steps").arg(QString::fromLatin1(name));
        }
    }
    return {};
}

// The display form named, and whether it is the Fraction form.
bool TakeForm(const QString& text, FloatFormat& format, bool& fraction) {
    // "automatic" and "fraction" share the General format, so only the flag tells them apart.
    // Names must match exactly, case included; an unknown one leaves both outputs untouched.
    const std::pair<const char*, FloatFormat> forms[] = {{"automatic", FloatFormat::General},
                                                         {"exponent", FloatFormat::Exponent},
                                                         {"fixed", FloatFormat::Number},
                                                         {"fraction", FloatFormat::General}};
    for (const auto& [name, value] : forms) {
        if (text == QLatin1String(name)) {
            format = value;
            fraction = text == QLatin1String("fraction");
            return true;
        }
    }
    return false;
}

// Writes number only on success, so a default put there beforehand survives a text such as "2.5"
// or one too large for an int.
bool TakeNumber(const QString& text, int& number) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) {
        number = value;
    }
    return ok;
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments) {
    Describe(FParser);
    // parse, unlike process, returns false on an error instead of ending the program, which leaves
    // the answer to AnswerOnTerminal. It takes the first argument for the program's name and skips
    // it.
    FParsed = FParser.parse(arguments);
    // Tested before solve and steps so that help, version and errors win: "--solve a.dat --help"
    // shows the help and solves nothing. One positional argument beside --solve is let through.
    const bool answers = !FParsed || FParser.positionalArguments().size() > 1 ||
                         !Complaint(FParser).isEmpty() || FParser.isSet(QStringLiteral("help")) ||
                         FParser.isSet(QStringLiteral("help-all")) ||
                         FParser.isSet(QStringLiteral("version"));
    if (answers) {
        FAsked = CommandAsked::Terminal;
    } else if (FParser.isSet(QStringLiteral("solve"))) {
        FAsked = CommandAsked::Solve;
    } else if (FParser.isSet(QStringLiteral("steps"))) {
        FAsked = CommandAsked::Steps;
    }
}

QString CommandLine::StartFile() const {
    // value(0) gives an empty string when no file was named, where indexing would be out of range.
    return FParser.positionalArguments().value(0);
}

// The parser must already have parsed with the options of AddPrintingOptions declared. complaint
// is written only when nothing is returned.
std::optional<StepsForm> ReadFormOptions(const QCommandLineParser& parser, QString& complaint) {
    StepsForm steps;
    // A reference into steps, so what is set through form is part of the result.
    NumberForm& form = steps.Form;
    form.Precision = DefaultPrecision;
    form.Marks = parser.isSet(QStringLiteral("decimal-comma")) ? Separators{',', '.'} : Separators{'.', ','};
    steps.Exact = !parser.isSet(QStringLiteral("no-exact"));
    const QString formName = parser.value(QStringLiteral("form"));
    // The form comes first because the default and the limits of the digits depend on it.
    if (!TakeForm(formName, form.Format, steps.Fraction)) {
        complaint = QStringLiteral("unknown form \"%1\"").arg(formName);
        return std::nullopt;
    }
    if (!TakeNumber(parser.value(QStringLiteral("precision")), form.Precision)) {
        complaint = QStringLiteral("the precision is no whole number");
        return std::nullopt;
    }
    if (form.Precision < MinPrecision || form.Precision > MaxPrecision) {
        complaint = QStringLiteral("the precision must be %1 to %2").arg(MinPrecision).arg(MaxPrecision);
        return std::nullopt;
    }
    // The fraction form counts as General here and so takes the exponent digits' default and
    // limits.
    const bool fixed = form.Format == FloatFormat::Number;
    // Set before the option is read, so it stays when --digits is absent.
    form.Digits = fixed ? DefaultFixedPointDigits : DefaultExponentDigits;
    const int least = fixed ? MinFixedPointDigits : MinExponentDigits;
    const int most = fixed ? MaxFixedPointDigits : MaxExponentDigits;
    if (parser.isSet(QStringLiteral("digits")) &&
        !TakeNumber(parser.value(QStringLiteral("digits")), form.Digits)) {
        complaint = QStringLiteral("the digits are no whole number");
        return std::nullopt;
    }
    if (form.Digits < least || form.Digits > most) {
        complaint = QStringLiteral("the digits must be %1 to %2").arg(least).arg(most);
        return std::nullopt;
    }
    return steps;
}

// Meant for a line whose FAsked is Terminal. The order of the tests decides which answer wins when
// several apply, and the value returned is the exit code.
int AnswerOnTerminal(CommandLine& line) {
    QCommandLineParser& parser = line.FParser;
    const auto tell = [](const QString& complaint, int code) {
        std::fprintf(stderr, "%s: %s\n", ProgramCommand, complaint.toLocal8Bit().constData());
        return code;
    };
    if (!line.FParsed) {
        // A parse error gives 2 when a printing option was among the arguments and 1 otherwise;
        // conflicting options below also give 2.
        const bool printing = parser.isSet(QStringLiteral("solve")) || parser.isSet(QStringLiteral("steps"));
        return tell(parser.errorText(), printing ? 2 : 1);
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // showHelp and showVersion end the process themselves, so control does not come back from
        // either.
        parser.showHelp(0);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    if (const QString complaint = Complaint(parser); !complaint.isEmpty()) {
        return tell(complaint, 2);
    }
    // Reached by elimination: of the conditions in the constructor, only more than one positional
    // argument is left.
    return tell(QStringLiteral("only one file can be opened"), 1);
}

} // namespace kovrin
