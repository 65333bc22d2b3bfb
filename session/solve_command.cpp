#include "session/solve_command.h"

#include "core/condition_number.h"
#include "core/defaults.h"
#include "core/elimination.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"
#include "core/exact_text.h"
#include "files/equation_file.h"
#include "session/command_file.h"
#include "session/condition_report.h"
#include "session/general_solution_words.h"
#include "session/solve_output.h"
#include "texts/texts.h"

#include <optional>
#include <stdexcept>

namespace kovrin {

namespace {

enum class Output { Text, Csv, Json };

struct Choices {
    QString File;
    bool Fraction = false;
    FloatFormat Format = FloatFormat::General;
    int Precision = 6;
    int Digits = 2;
    Separators Marks{'.', ','};
    bool Exact = true;
    Output Form = Output::Text;
};

// The options as given, or the one-line complaint.
std::optional<Choices> ReadChoices(const QCommandLineParser& parser, QString& complaint) {
    Choices c;
    c.File = parser.value(QStringLiteral("solve"));
    const QString form = parser.value(QStringLiteral("form"));
    if (form == QLatin1String("exponent")) {
        c.Format = FloatFormat::Exponent;
    } else if (form == QLatin1String("fixed")) {
        c.Format = FloatFormat::Number;
        c.Digits = 4;
    } else if (form == QLatin1String("fraction")) {
        c.Fraction = true;
    } else if (form != QLatin1String("automatic")) {
        complaint = QStringLiteral("unknown form \"%1\"").arg(form);
        return std::nullopt;
    }
    bool ok = true;
    c.Precision = parser.value(QStringLiteral("precision")).toInt(&ok);
    if (!ok) {
        complaint = QStringLiteral("the precision is no whole number");
        return std::nullopt;
    }
    if (c.Precision < MinPrecision || c.Precision > MaxPrecision) {
        complaint = QStringLiteral("the precision must be %1 to %2").arg(MinPrecision).arg(MaxPrecision);
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("digits"))) {
        c.Digits = parser.value(QStringLiteral("digits")).toInt(&ok);
        if (!ok) {
            complaint = QStringLiteral("the digits are no whole number");
            return std::nullopt;
        }
        const bool fixed = c.Format == FloatFormat::Number;
        const int least = fixed ? MinFixedPointDigits : MinExponentDigits;
        const int most = fixed ? MaxFixedPointDigits : MaxExponentDigits;
        if (c.Digits < least || c.Digits > most) {
            complaint = QStringLiteral("the digits must be %1 to %2").arg(least).arg(most);
            return std::nullopt;
        }
    }
    if (parser.isSet(QStringLiteral("decimal-comma"))) {
        c.Marks = {',', '.'};
    }
    c.Exact = !parser.isSet(QStringLiteral("no-exact"));
    const QString output = parser.value(QStringLiteral("output"));
    if (output == QLatin1String("csv")) {
        c.Form = Output::Csv;
    } else if (output == QLatin1String("json")) {
        c.Form = Output::Json;
    } else if (output != QLatin1String("text")) {
        complaint = QStringLiteral("unknown output \"%1\"").arg(output);
        return std::nullopt;
    }
    return c;
}

QString FullFraction(const Rational& value) {
    const QString numerator = QString::fromStdString(value.NumeratorText());
    return value.IsInteger() ? numerator
                             : numerator + QLatin1Char('/') + QString::fromStdString(value.DenominatorText());
}

// Turns the values of an exact result into the texts the output shows: in
// JSON the Fraction form is the full fraction, for the programs that read it.
class ExactTexts {
public:
    explicit ExactTexts(const Choices& c) : FChoices(c) {}
    QString operator()(const Rational& value) const {
        if (!FChoices.Fraction) {
            return QString::fromStdString(
                FormatExact(value, FChoices.Format, FChoices.Precision, FChoices.Digits, FChoices.Marks));
        }
        return FChoices.Form == Output::Json
                   ? FullFraction(value)
                   : QString::fromStdString(FormatFraction(value, FChoices.Precision, FChoices.Marks));
    }
    QString operator()(const Quotient& value) const {
        return FChoices.Fraction
                   ? (*this)(value.Reduced())
                   : QString::fromStdString(FormatExact(value, FChoices.Format, FChoices.Precision,
                                                        FChoices.Digits, FChoices.Marks));
    }
    QStringList operator()(const std::vector<Rational>& values) const {
        QStringList texts;
        for (const Rational& v : values) {
            texts << (*this)(v);
        }
        return texts;
    }

private:
    const Choices& FChoices;
};

void FillUnique(const ExactSolution& exact, const ExactTexts& text, const Choices& c, SolveResults& r) {
    const int n = exact.Order;
    r.Kind = QStringLiteral("unique");
    r.Rank = n;
    r.Determinant = text(exact.Determinant);
    for (int i = 1; i <= n; ++i) {
        r.Solution << text(exact.Solution[static_cast<std::size_t>(i - 1)]);
        QStringList row;
        for (int j = 1; j <= n; ++j) {
            row << text(exact.InverseAt(i, j));
        }
        r.Inverse << row;
    }
    r.Condition = ReportExactCondition(exact.Condition, c.Marks).Text;
}

void FillSingular(const GeneralSolution& general, const ExactTexts& text, SolveResults& r) {
    r.Kind = general.Kind == SolutionKind::None ? QStringLiteral("none") : QStringLiteral("infinite");
    r.Rank = general.Rank;
    r.Determinant = text(Rational());
    r.Particular = text(general.Particular);
    r.Free = QList<int>(general.Free.begin(), general.Free.end());
    for (const std::vector<Rational>& vector : general.Basis) {
        r.Basis << text(vector);
    }
    r.Combination = text(general.Combination);
    r.Reads = text(general.Reads);
    r.Words = GeneralSolutionWords(general, Language::English, text);
}

void FillRounded(const EquationState& state, const Choices& c, SolveResults& r) {
    const int n = state.FRowCount;
    const auto rounded = [&](Extended value) {
        return QString::fromStdString(FormatValue(value, c.Format, c.Precision, c.Digits, c.Marks));
    };
    r.Kind = QStringLiteral("unique");
    r.Rank = n;
    r.Determinant = rounded(state.FDeterminant);
    for (int i = 1; i <= n; ++i) {
        r.Solution << rounded(state.W(i, n + 1));
        QStringList row;
        for (int j = 1; j <= n; ++j) {
            row << rounded(state.W(i, n + 1 + j));
        }
        r.Inverse << row;
    }
    r.Condition = ReportCondition(ConditionNumber(state), c.Precision, c.Marks).Text;
}

SolveResults Solve(EquationState& state, const Choices& c) {
    SolveResults r;
    r.Order = state.FRowCount;
    try {
        Eliminate(state);
    } catch (const FloatingPointOverflow&) {
        r.Overflowed = true;
    }
    if (c.Exact && PredictExactSeconds(state) <= ExactBudgetSeconds) {
        r.Exact = true;
        const ExactTexts text(c);
        const ExactSolution exact = SolveExactly(state);
        r.Solved = exact.Regular;
        if (exact.Regular) {
            FillUnique(exact, text, c, r);
        } else {
            FillSingular(ClassifyExactly(state), text, r);
        }
        return r;
    }
    r.Solved = state.FSolved && !r.Overflowed;
    if (r.Solved) {
        FillRounded(state, c, r);
    }
    return r;
}

SolveCommandResult Refused(const QString& complaint) {
    return {2, {}, QStringLiteral("%1: %2\n").arg(QLatin1String("kovrin"), complaint)};
}

} // namespace

void AddSolveOptions(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("solve"),
         QStringLiteral("Print the results of the data file FILE and end (no window)."),
         QStringLiteral("FILE")},
        {QStringLiteral("form"),
         QStringLiteral("With --solve or --steps: the display form, automatic, exponent, fixed or fraction."),
         QStringLiteral("form"), QStringLiteral("automatic")},
        {QStringLiteral("precision"),
         QStringLiteral("With --solve or --steps: significant digits (default 6)."), QStringLiteral("P"),
         QStringLiteral("6")},
        {QStringLiteral("digits"),
         QStringLiteral("With --solve or --steps: exponent digits, or decimals in fixed (2; 4)."),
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

bool AsksToSolve(const QStringList& arguments) {
    QCommandLineParser parser;
    AddSolveOptions(parser);
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("solve"));
}

SolveCommandResult RunSolveCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    AddSolveOptions(parser);
    if (!parser.parse(arguments)) {
        return Refused(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refused(
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    }
    QString complaint;
    const std::optional<Choices> choices = ReadChoices(parser, complaint);
    if (!choices) {
        return Refused(complaint);
    }
    EquationState state;
    const CommandFile file = ReadCommandFile(choices->File, state);
    if (!file.Loaded) {
        return Refused(file.Messages.join(QLatin1Char(' ')));
    }
    const SolveResults results = Solve(state, *choices);
    SolveCommandResult outcome;
    for (const QString& note : file.Messages) {
        outcome.Error += QStringLiteral("kovrin: %1\n").arg(note);
    }
    outcome.ExitCode = results.Solved ? 0 : 1;
    if (!results.Solved && results.Overflowed && !results.Exact) {
        outcome.Error += QStringLiteral("kovrin: Floating point overflow\n");
    }
    switch (choices->Form) {
    case Output::Csv:
        outcome.Output = AsCsv(results);
        break;
    case Output::Json:
        outcome.Output = AsJson(results);
        break;
    case Output::Text:
        outcome.Output = AsText(results);
        break;
    }
    return outcome;
}

} // namespace kovrin
