#include "session/solve_command.h"

#include "core/condition_number.h"
#include "core/elimination.h"
#include "core/exact_solver.h"
#include "core/exact_text.h"
#include "files/equation_file.h"
#include "session/condition_report.h"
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

QString English(TextId id) {
    const std::string_view text = Msg(Language::English, id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    if (parser.isSet(QStringLiteral("digits"))) {
        c.Digits = parser.value(QStringLiteral("digits")).toInt(&ok);
        if (!ok) {
            complaint = QStringLiteral("the digits are no whole number");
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

// The results of one file as the grids would show them.
struct Results {
    int Order = 0;
    bool Solved = false;
    bool Exact = false;
    bool Overflowed = false;
    QString Determinant;
    QStringList Solution;
    QList<QStringList> Inverse;
    QString Condition;
};

Results Solve(EquationState& state, const Choices& c) {
    Results r;
    r.Order = state.FRowCount;
    try {
        Eliminate(state);
    } catch (const FloatingPointOverflow&) {
        r.Overflowed = true;
    }
    std::optional<ExactSolution> exact;
    if (c.Exact && PredictExactSeconds(state) <= ExactBudgetSeconds) {
        exact = SolveExactly(state);
    }
    const int n = state.FRowCount;
    const auto text = [&](const Quotient& value) {
        return QString::fromStdString(c.Fraction
                                          ? FormatFraction(value.Reduced(), c.Precision, c.Marks)
                                          : FormatExact(value, c.Format, c.Precision, c.Digits, c.Marks));
    };
    const auto rounded = [&](Extended value) {
        return QString::fromStdString(FormatValue(value, c.Format, c.Precision, c.Digits, c.Marks));
    };
    if (exact) {
        r.Exact = true;
        r.Solved = exact->Regular;
        if (!r.Solved) {
            return r;
        }
        Quotient determinant;
        fmpq_set(determinant.Get(), exact->Determinant.Get());
        r.Determinant = text(determinant);
        for (int i = 1; i <= n; ++i) {
            r.Solution << text(exact->Solution[static_cast<std::size_t>(i - 1)]);
            QStringList row;
            for (int j = 1; j <= n; ++j) {
                row << text(exact->InverseAt(i, j));
            }
            r.Inverse << row;
        }
        r.Condition = ReportExactCondition(exact->Condition, c.Marks).Text;
        return r;
    }
    r.Solved = state.FSolved && !r.Overflowed;
    if (!r.Solved) {
        return r;
    }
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
    return r;
}

// A field as RFC 4180 writes it, the sign blank left off.
QString CsvField(const QString& shown) {
    QString field = shown.trimmed();
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString JsonString(const QString& shown) {
    QString value = shown.trimmed();
    value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    value.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString JsonList(const QStringList& texts) {
    QStringList items;
    for (const QString& t : texts) {
        items << JsonString(t);
    }
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString AsText(const Results& r) {
    if (!r.Solved) {
        return English(TextId::NoSolution) + QLatin1Char('\n');
    }
    QString out = English(TextId::DeterminantLabel) + QLatin1Char(' ') + r.Determinant + QLatin1Char('\n');
    out += English(TextId::Solution) + QStringLiteral(":\n");
    for (int i = 0; i < r.Solution.size(); ++i) {
        out += QStringLiteral("X%1=%2\n").arg(i + 1).arg(r.Solution.at(i));
    }
    out += English(TextId::InverseMatrix) + QStringLiteral(":\n");
    for (const QStringList& row : r.Inverse) {
        out += row.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    out += English(TextId::ConditionLabel) + QLatin1Char(' ') + r.Condition + QLatin1Char('\n');
    return out;
}

QString AsCsv(const Results& r) {
    if (!r.Solved) {
        return QStringLiteral("solution,none\n");
    }
    const auto line = [](const QString& head, const QStringList& texts) {
        QStringList fields{head};
        for (const QString& t : texts) {
            fields << CsvField(t);
        }
        return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    QString out = line(QStringLiteral("determinant"), {r.Determinant});
    out += line(QStringLiteral("solution"), r.Solution);
    for (const QStringList& row : r.Inverse) {
        out += line(QStringLiteral("inverse"), row);
    }
    return out;
}

QString AsJson(const Results& r) {
    const QString exact = r.Exact ? QStringLiteral("true") : QStringLiteral("false");
    if (!r.Solved) {
        return QStringLiteral("{\"order\": %1, \"solved\": false, \"exact\": %2}\n").arg(r.Order).arg(exact);
    }
    QStringList rows;
    for (const QStringList& row : r.Inverse) {
        rows << JsonList(row);
    }
    return QStringLiteral(
               "{\"order\": %1, \"solved\": true, \"exact\": %2, \"determinant\": %3, \"solution\": %4, "
               "\"inverse\": [%5], \"condition\": %6}\n")
        .arg(r.Order)
        .arg(exact, JsonString(r.Determinant), JsonList(r.Solution), rows.join(QStringLiteral(", ")),
             JsonString(r.Condition));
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
        {QStringLiteral("precision"), QStringLiteral("With --solve or --steps: significant digits (default 6)."),
         QStringLiteral("P"), QStringLiteral("6")},
        {QStringLiteral("digits"),
         QStringLiteral("With --solve or --steps: exponent digits, or decimals in fixed (2; 4)."), QStringLiteral("G")},
        {QStringLiteral("decimal-comma"), QStringLiteral("With --solve or --steps: the comma as decimal separator.")},
        {QStringLiteral("no-exact"), QStringLiteral("With --solve or --steps: the 80-bit elimination's results only.")},
        {QStringLiteral("output"), QStringLiteral("With --solve: text, csv or json; with --steps: text, json, latex or html (default text)."),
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
    try {
        if (LoadEquationFile(std::filesystem::path(choices->File.toStdString()), state) !=
            LoadResult::Loaded) {
            return Refused(English(TextId::FileFormatWrong));
        }
    } catch (const std::runtime_error& error) {
        return Refused(QString::fromStdString(error.what()));
    }
    const Results results = Solve(state, *choices);
    SolveCommandResult outcome;
    outcome.ExitCode = results.Solved ? 0 : 1;
    if (!results.Solved && results.Overflowed && !results.Exact) {
        outcome.Error = QStringLiteral("kovrin: Floating point overflow\n");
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
