/*
 * Turns the command line into a StepsCommand and carries it out: the parser checks the option
 * values, then the run reads the file, has the steps made and writes them as one document. The
 * caller has to look at error between the two calls, because a command comes back even when a
 * value was refused. Documents go to out and messages to err, so the output can be piped on its
 * own.
 */
#include "ui/steps_command.h"

#include "core/defaults.h"
#include "files/equation_file.h"
#include "session/command_file.h"
#include "session/session.h"
#include "session/solve_command.h"

#include <QCommandLineParser>

#include <exception>
#include <filesystem>

namespace kovrin {

namespace {

// The parser finds options by name, so apart from "steps" these must match the names that
// AddSolveOptions registers.
const QString StepsOption = QStringLiteral("steps");
const QString OutputOption = QStringLiteral("output");
const QString FormOption = QStringLiteral("form");
const QString PrecisionOption = QStringLiteral("precision");
const QString DigitsOption = QStringLiteral("digits");
const QString CommaOption = QStringLiteral("decimal-comma");
const QString NoExactOption = QStringLiteral("no-exact");

// The whole word must match, case included; on false, output keeps its value.
bool TakeOutput(const QString& text, StepsOutput& output) {
    const std::pair<const char*, StepsOutput> outputs[] = {{"text", StepsOutput::Text},
                                                           {"json", StepsOutput::Json},
                                                           {"latex", StepsOutput::Latex},
                                                           {"html", StepsOutput::Html}};
    for (const auto& [name, value] : outputs) {
        if (text == QLatin1String(name)) {
            output = value;
            return true;
        }
    }
    return false;
}

// The display form and whether it is the Fraction form.
bool TakeForm(const QString& text, FloatFormat& format, bool& fraction) {
    // "automatic" and "fraction" share FloatFormat::General, so the format alone cannot tell them
    // apart; the flag does, and is true for "fraction" only.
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

// Text that is empty, not a decimal integer or too large for int gives false and leaves number as
// it was.
bool TakeNumber(const QString& text, int& number) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok) {
        number = value;
    }
    return ok;
}

std::string Document(const StepTexts& steps, StepsOutput output) {
    // Neither compact nor with identity columns, whatever the Steps window is set to. JSON takes
    // no view at all.
    const StepView view{false, false, Language::English};
    switch (output) {
    case StepsOutput::Json:
        return StepsAsJson(steps);
    case StepsOutput::Latex:
        return StepsAsLatex(steps, view);
    case StepsOutput::Html:
        return StepsAsHtml(steps, view);
    case StepsOutput::Text:
        break;
    }
    return StepsAsText(steps, view);
}

} // namespace

void DescribeStepsOptions(QCommandLineParser& parser) {
    parser.addOption(
        {StepsOption,
         QStringLiteral("Print the elimination of the data file FILE step by step and end (no window)."),
         QStringLiteral("FILE")});
}

std::optional<StepsCommand> ParseStepsCommand(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    AddSolveOptions(parser);
    DescribeStepsOptions(parser);
    // Other options (the GUI's, help) are not this unit's business.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // Unlike process(), parse() neither exits nor prints on an option it does not know, so the
    // arguments can hold options meant for others.
    parser.parse(arguments);
    if (!parser.isSet(StepsOption)) {
        return std::nullopt;
    }
    StepsCommand command;
    command.File = parser.value(StepsOption);
    // A reference into command, so all that is set through it is part of what is returned.
    NumberForm& form = command.Form.Form;
    form.Precision = 6;
    // Both marks are exchanged together, so they never coincide.
    form.Marks = parser.isSet(CommaOption) ? Separators{',', '.'} : Separators{'.', ','};
    command.Form.Exact = !parser.isSet(NoExactOption);
    // For an absent option value() gives the default it was registered with, so defaults pass the
    // same checks as typed values. The chain stops at the first bad value, and error names that
    // one only. It is not cleared on success, so the caller must pass it in empty.
    if (!TakeOutput(parser.value(OutputOption), command.Output)) {
        error = QStringLiteral("unknown output \"%1\"").arg(parser.value(OutputOption));
    } else if (!TakeForm(parser.value(FormOption), form.Format, command.Form.Fraction)) {
        error = QStringLiteral("unknown form \"%1\"").arg(parser.value(FormOption));
    } else if (!TakeNumber(parser.value(PrecisionOption), form.Precision)) {
        error = QStringLiteral("the precision is no whole number");
    } else if (form.Precision < MinPrecision || form.Precision > MaxPrecision) {
        error = QStringLiteral("the precision must be %1 to %2").arg(MinPrecision).arg(MaxPrecision);
    } else {
        // Digits come last because their default and range hang on the form taken above: "fixed"
        // uses the fixed-point limits, the three other forms the exponent ones. Without --digits
        // the default stands and is still checked against the range.
        const bool fixed = form.Format == FloatFormat::Number;
        form.Digits = fixed ? DefaultFixedPointDigits : DefaultExponentDigits;
        const int least = fixed ? MinFixedPointDigits : MinExponentDigits;
        const int most = fixed ? MaxFixedPointDigits : MaxExponentDigits;
        if (parser.isSet(DigitsOption) && !TakeNumber(parser.value(DigitsOption), form.Digits)) {
            error = QStringLiteral("the digits are no whole number");
        } else if (form.Digits < least || form.Digits > most) {
            error = QStringLiteral("the digits must be %1 to %2").arg(least).arg(most);
        }
    }
    return command;
}

int RunStepsCommand(const StepsCommand& command, std::FILE* out, std::FILE* err) {
    EquationState state;
    const CommandFile file = ReadCommandFile(command.File, state);
    // Messages are printed before Loaded is looked at, so those of a file that did load appear as
    // well.
    for (const QString& line : file.Messages) {
        std::fprintf(err, "kovrin: %s\n", line.toLocal8Bit().constData());
    }
    if (!file.Loaded) {
        return 2;
    }
    // What StepsOf returns lives to the end of this statement, which is enough, since Document
    // returns a string of its own.
    const std::string document = Document(*StepsOf(state, command.Form), command.Output);
    std::fwrite(document.data(), 1, document.size(), out);
    // Output is buffered, so a full disk or closed pipe may show only at the flush; that gives 1,
    // apart from the 2 for an unusable file.
    return std::fflush(out) == 0 ? 0 : 1;
}

} // namespace kovrin
