/*
 * Solves a system from a file on the command line and returns the output text, the messages and
 * the exit code, printing nothing itself. The options are read first, then the file is loaded,
 * then the engine runs on the calling thread. Solve fills one SolveResults from whichever answer
 * the engine holds: an exact unique solution, an exact general solution or 80-bit results. That
 * structure alone feeds the CSV, JSON and text writers, so they need not know the engine.
 */
#include "session/solve_command.h"

#include "core/condition_number.h"
#include "core/defaults.h"
#include "core/elimination.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"
#include "core/exact_text.h"
#include "files/equation_file.h"
#include "session/command_file.h"
#include "session/command_line.h"
#include "session/condition_report.h"
#include "session/general_solution_words.h"
#include "session/results_engine.h"
#include "session/solve_output.h"
#include "texts/texts.h"

#include <limits>
#include <optional>

namespace kovrin {

namespace {

enum class Output { Text, Csv, Json };

struct Choices {
    QString File;
    StepsForm Shown;
    Output Form = Output::Text;
};

// The options as given, or the one-line complaint.
std::optional<Choices> ReadChoices(const QCommandLineParser& parser, QString& complaint) {
    const std::optional<StepsForm> form = ReadFormOptions(parser, complaint);
    if (!form) {
        return std::nullopt;
    }
    Choices c;
    c.File = parser.value(QStringLiteral("solve"));
    c.Shown = *form;
    // Matching is exact and an empty value is refused too, so the default "text" has to come from
    // the parser's own set-up.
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

// Writes every digit, with no precision limit or separators; an integer drops its denominator, so
// 6/2 reduced gives "3".
QString FullFraction(const Rational& value) {
    const QString numerator = QString::fromStdString(value.NumeratorText());
    return value.IsInteger() ? numerator
                             : numerator + QLatin1Char('/') + QString::fromStdString(value.DenominatorText());
}

// Turns the values of an exact result into the texts the output shows: in
// JSON the Fraction form is the full fraction, for the programs that read it.
class ExactTexts {
public:
    explicit ExactTexts(const Choices& c)
        : FForm(c.Shown.Form), FFraction(c.Shown.Fraction), FJson(c.Form == Output::Json) {}
    QString operator()(const Rational& value) const {
        if (!FFraction) {
            return QString::fromStdString(
                FormatExact(value, FForm.Format, FForm.Precision, FForm.Digits, FForm.Marks));
        }
        return FJson ? FullFraction(value)
                     : QString::fromStdString(FormatFraction(value, FForm.Precision, FForm.Marks));
    }
    // Only the Fraction form needs lowest terms, so the reduction is left out for the other forms.
    QString operator()(const Quotient& value) const {
        return FFraction ? (*this)(value.Reduced())
                         : QString::fromStdString(
                               FormatExact(value, FForm.Format, FForm.Precision, FForm.Digits, FForm.Marks));
    }
    QStringList operator()(const std::vector<Rational>& values) const {
        QStringList texts;
        for (const Rational& v : values) {
            texts << (*this)(v);
        }
        return texts;
    }

private:
    // A reference into the Choices given to the constructor, which must therefore outlive this
    // object; in Solve the choices belong to the caller and do.
    const NumberForm& FForm;
    bool FFraction;
    bool FJson;
};

// An exact unique solution means a nonsingular matrix, so the rank is the order. Solution is
// indexed from 0 and InverseAt from 1, which is why only the first subtracts 1.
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
    r.Condition = ReportExactCondition(exact.Condition, c.Shown.Form.Marks).Text;
}

void FillSingular(const GeneralSolution& general, const ExactTexts& text, SolveResults& r) {
    r.Kind = general.Kind == SolutionKind::None ? QStringLiteral("none") : QStringLiteral("infinite");
    r.Rank = general.Rank;
    // The matrix is singular here, so the determinant is an exact zero, passed through the
    // formatter like the other values.
    r.Determinant = text(Rational());
    r.Particular = text(general.Particular);
    r.Free = QList<int>(general.Free.begin(), general.Free.end());
    for (const std::vector<Rational>& vector : general.Basis) {
        r.Basis << text(vector);
    }
    r.Combination = text(general.Combination);
    r.Reads = text(general.Reads);
    // The formatter itself is passed on, so the numbers in the sentence take the same form as
    // those in the lists.
    r.Words = GeneralSolutionWords(general, Language::English, text);
}

// The 80-bit results, with the warning the window shows in red when
// rounding may have spoilt digits that are shown.
void FillRounded(const EquationState& state, const NumberForm& form, SolveResults& r) {
    const int n = state.FRowCount;
    const auto rounded = [&](Extended value) {
        return QString::fromStdString(
            FormatValue(value, form.Format, form.Precision, form.Digits, form.Marks));
    };
    r.Kind = QStringLiteral("unique");
    r.Rank = n;
    r.Determinant = rounded(state.FDeterminant);
    for (int i = 1; i <= n; ++i) {
        // Column n + 1 of the solved state holds the solution and the next n columns the inverse:
        // for n = 3, column 4 and then columns 5 to 7.
        r.Solution << rounded(state.W(i, n + 1));
        QStringList row;
        for (int j = 1; j <= n; ++j) {
            row << rounded(state.W(i, n + 1 + j));
        }
        r.Inverse << row;
    }
    const ConditionReport condition = ReportCondition(ConditionNumber(state), form.Precision, form.Marks);
    r.Condition = condition.Text;
    if (condition.Warning) {
        r.Warning = EnglishText(TextId::ConditionHint).arg(condition.TrustedDigits);
    }
}

// The window's engine, answering at once: its work runs on this thread.
SolveResults Solve(const EquationState& system, const Choices& c) {
    // The first argument runs each job within the call, so Exact(), General() and Rounded() can be
    // read as soon as Solve returns, with no waiting or signal.
    ResultsEngine engine([](const std::function<void()>& job) { job(); }, std::numeric_limits<int>::max());
    const ResultsEngine::Answer answer = engine.Solve(system, c.Shown.Exact);
    SolveResults r;
    r.Order = system.FRowCount;
    r.Overflowed = engine.Overflowed();
    const ExactTexts text(c);
    // Exact answers are tried first, and the 80-bit results serve only when there is neither an
    // exact solution nor a general one. The singular branch does not set Solved, as no unique
    // solution was found.
    if (const ExactSolution* exact = engine.Exact()) {
        r.Exact = true;
        r.Solved = true;
        FillUnique(*exact, text, c, r);
    } else if (const GeneralSolution* general = engine.General()) {
        r.Exact = true;
        FillSingular(*general, text, r);
    } else {
        // Nothing stops an exact run here, so only its cost can have kept it out.
        r.Rounded = c.Shown.Exact ? RoundedWhy::TooCostly : RoundedWhy::SwitchedOff;
        r.Solved = answer == ResultsEngine::Answer::Solved;
        // The rounded state is read only after a solved answer; otherwise it holds no results to
        // show.
        if (r.Solved) {
            FillRounded(engine.Rounded(), c.Shown.Form, r);
        }
    }
    return r;
}

// Exit code 2 marks a request that was never solved, apart from the 0 and 1 of a finished run. The
// output stays empty and the complaint goes to Error.
SolveCommandResult Refused(const QString& complaint) {
    return {2, {}, QStringLiteral("%1: %2\n").arg(QLatin1String("kovrin"), complaint)};
}

} // namespace

SolveCommandResult RunSolveCommand(const CommandLine& line) {
    const QCommandLineParser& parser = line.Parser();
    // The checks run from the cheapest on, and the file is not opened until the whole command line
    // has been accepted.
    if (!line.Parsed()) {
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
        // Notes on a file that did load go to Error, so CSV or JSON output stays free of them.
        outcome.Error += QStringLiteral("kovrin: %1\n").arg(note);
    }
    // A system without a unique solution gives 1, but its results are still written below in the
    // chosen form.
    outcome.ExitCode = results.Solved ? 0 : 1;
    // Overflow explains a failure only where the 80-bit run had the last word; an exact singular
    // answer is complete without it.
    if (!results.Solved && results.Overflowed && !results.Exact) {
        outcome.Error += QStringLiteral("kovrin: %1\n").arg(EnglishText(TextId::FloatOverflow));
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
