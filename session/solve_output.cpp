/*
 * Turns one filled SolveResults into the whole output of a solve as text, csv or json. AsText,
 * AsCsv and AsJson branch alike: Solved first, then an empty Kind for a run that gave no results,
 * and otherwise the singular answer, which is taken as exact and carries no rounding note. The
 * values arrive as display texts and no arithmetic is done on them. Csv and json trim and escape
 * them, while text prints them as they come.
 */
#include "session/solve_output.h"

namespace kovrin {

namespace {

// A field as RFC 4180 writes it, the sign blank left off.
QString CsvField(const QString& shown) {
    QString field = shown.trimmed();
    // With a decimal comma a value such as 1,5 would split into two fields, so it is written as
    // "1,5". Inner quotes are doubled before the outer pair is added; the other way round the
    // outer pair would be doubled too.
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))) {
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

// The head is written without escaping, so callers pass plain words. An empty list gives the head
// alone, with no comma after it.
QString CsvLine(const QString& head, const QStringList& texts) {
    QStringList fields{head};
    for (const QString& t : texts) {
        fields << CsvField(t);
    }
    return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString JsonString(const QString& shown) {
    QString value = shown.trimmed();
    // Backslashes go first: done after the quotes, this would double the backslash that escapes a
    // quote and so end the string early.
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

QString JsonRows(const QList<QStringList>& rows) {
    QStringList lists;
    for (const QStringList& row : rows) {
        lists << JsonList(row);
    }
    return QLatin1Char('[') + lists.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Serves both outputs: csv passes the texts on as fields, json joins them without quotes so that
// they stay numbers.
QStringList Numbers(const QList<int>& values) {
    QStringList texts;
    for (const int v : values) {
        texts << QString::number(v);
    }
    return texts;
}

QString SingularAsText(const SolveResults& r) {
    // Any Kind other than "none" is worded as infinitely many, so the caller must have dealt with
    // an empty Kind before.
    const TextId kind = r.Kind == QLatin1String("none") ? TextId::NoSolution : TextId::InfinitelyMany;
    return EnglishText(kind) + QLatin1Char('\n') + EnglishText(TextId::RankOf).arg(r.Rank) +
           QLatin1Char('\n') + r.Words + QLatin1Char('\n') + EnglishText(TextId::DeterminantLabel) +
           QLatin1Char(' ') + r.Determinant + QLatin1Char('\n');
}

QString SingularAsCsv(const SolveResults& r) {
    QString out = CsvLine(QStringLiteral("kind"), {r.Kind});
    out += CsvLine(QStringLiteral("rank"), {QString::number(r.Rank)});
    out += CsvLine(QStringLiteral("determinant"), {r.Determinant});
    if (r.Kind == QLatin1String("none")) {
        out += CsvLine(QStringLiteral("combination"), r.Combination);
        return out + CsvLine(QStringLiteral("reads"), {r.Reads});
    }
    out += CsvLine(QStringLiteral("free"), Numbers(r.Free));
    out += CsvLine(QStringLiteral("particular"), r.Particular);
    // One line per vector, all with the same head; a reader tells them apart by their order, which
    // is the order of Basis.
    for (const QStringList& vector : r.Basis) {
        out += CsvLine(QStringLiteral("basis"), vector);
    }
    return out;
}

QString SingularAsJson(const SolveResults& r) {
    // "exact": true is fixed text here and r.Exact is not looked at: a Kind on an unsolved system
    // is taken to come from the exact solve.
    QString out = QStringLiteral("{\"order\": %1, \"solved\": false, \"exact\": true, \"kind\": \"%2\", "
                                 "\"rank\": %3, \"determinant\": %4, ")
                      .arg(r.Order)
                      .arg(r.Kind)
                      .arg(r.Rank)
                      .arg(JsonString(r.Determinant));
    if (r.Kind == QLatin1String("none")) {
        // The two texts go in through one arg call, which fills both markers in a single pass, so
        // a percent sign in the first text cannot be taken for a marker.
        return out + QStringLiteral("\"contradiction\": {\"combination\": %1, \"reads\": %2}}\n")
                         .arg(JsonList(r.Combination), JsonString(r.Reads));
    }
    return out +
           QStringLiteral("\"particular\": %1, \"free\": [%2], \"basis\": %3}\n")
               .arg(JsonList(r.Particular), Numbers(r.Free).join(QStringLiteral(", ")), JsonRows(r.Basis));
}

// Rounded results: why, in the window's words; empty for exact ones.
QString RoundedLine(const SolveResults& r) {
    switch (r.Rounded) {
    case RoundedWhy::TooCostly:
        return EnglishText(TextId::SourceTooCostly) + QLatin1Char('\n');
    case RoundedWhy::SwitchedOff:
        return EnglishText(TextId::SourceSwitchedOff) + QLatin1Char('\n');
    case RoundedWhy::NotRounded:
        break;
    }
    return {};
}

QString RoundedCsv(const SolveResults& r) {
    switch (r.Rounded) {
    case RoundedWhy::TooCostly:
        // Written out whole rather than through CsvLine; a new reason must hold no comma or quote.
        return QStringLiteral("results,rounded,too costly\n");
    case RoundedWhy::SwitchedOff:
        return QStringLiteral("results,rounded,switched off\n");
    case RoundedWhy::NotRounded:
        break;
    }
    return {};
}

// The JSON members that follow "exact": false; empty for exact results.
QString RoundedJson(const SolveResults& r) {
    // Each member brings its own leading comma, so the result can stand right behind the value of
    // "exact" and may be empty. Switched off and without a pivot, an order of 3 gives {"order": 3,
    // "solved": false, "exact": false, "rounded": "switched off"}.
    QString members;
    if (r.Rounded != RoundedWhy::NotRounded) {
        members += QStringLiteral(", \"rounded\": \"%1\"")
                       .arg(r.Rounded == RoundedWhy::TooCostly ? QStringLiteral("too costly")
                                                               : QStringLiteral("switched off"));
    }
    if (r.Overflowed && !r.Solved) {
        members += QStringLiteral(", \"overflow\": true");
    }
    if (!r.Warning.isEmpty()) {
        members += QStringLiteral(", \"warning\": ") + JsonString(r.Warning);
    }
    return members;
}

// The 80-bit run gave no results: it overflowed or found no pivot.
QString UnsolvedText(const SolveResults& r) {
    return EnglishText(r.Overflowed ? TextId::FloatOverflow : TextId::NoUniqueSolution) + QLatin1Char('\n');
}

} // namespace

QString EnglishText(TextId id) {
    // The length is passed on because a string_view does not promise a terminating null.
    const std::string_view text = Msg(Language::English, id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString AsText(const SolveResults& r) {
    if (!r.Solved) {
        return r.Kind.isEmpty() ? UnsolvedText(r) + RoundedLine(r) : SingularAsText(r);
    }
    QString out = RoundedLine(r);
    out += EnglishText(TextId::DeterminantLabel) + QLatin1Char(' ') + r.Determinant + QLatin1Char('\n');
    out += EnglishText(TextId::Solution) + QStringLiteral(":\n");
    for (int i = 0; i < r.Solution.size(); ++i) {
        // Unknowns count from 1 while the list counts from 0. The value is not trimmed, so a blank
        // kept for the sign stays: " 2" gives "X1= 2".
        out += QStringLiteral("X%1=%2\n").arg(i + 1).arg(r.Solution.at(i));
    }
    out += EnglishText(TextId::InverseMatrix) + QStringLiteral(":\n");
    for (const QStringList& row : r.Inverse) {
        out += row.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    out += EnglishText(TextId::ConditionLabel) + QLatin1Char(' ') + r.Condition + QLatin1Char('\n');
    if (!r.Warning.isEmpty()) {
        out += r.Warning + QLatin1Char('\n');
    }
    return out;
}

QString AsCsv(const SolveResults& r) {
    if (!r.Solved) {
        // "solution,none" only says that the run found no pivot; a system shown to have no
        // solution gets "kind,none" from SingularAsCsv.
        return r.Kind.isEmpty()
                   ? CsvLine(QStringLiteral("solution"),
                             {r.Overflowed ? QStringLiteral("overflow") : QStringLiteral("none")}) +
                         RoundedCsv(r)
                   : SingularAsCsv(r);
    }
    QString out = RoundedCsv(r);
    out += CsvLine(QStringLiteral("kind"), {r.Kind});
    out += CsvLine(QStringLiteral("rank"), {QString::number(r.Rank)});
    out += CsvLine(QStringLiteral("determinant"), {r.Determinant});
    out += CsvLine(QStringLiteral("solution"), r.Solution);
    for (const QStringList& row : r.Inverse) {
        out += CsvLine(QStringLiteral("inverse"), row);
    }
    if (!r.Warning.isEmpty()) {
        out += CsvLine(QStringLiteral("warning"), {r.Warning});
    }
    return out;
}

QString AsJson(const SolveResults& r) {
    const QString exact = r.Exact ? QStringLiteral("true") : QStringLiteral("false");
    if (!r.Solved) {
        return r.Kind.isEmpty() ? QStringLiteral("{\"order\": %1, \"solved\": false, \"exact\": %2%3}\n")
                                      .arg(r.Order)
                                      .arg(exact, RoundedJson(r))
                                : SingularAsJson(r);
    }
    // Every arg call fills the lowest markers still open, so the calls must keep this order: the
    // order takes %1, the pair %2 and %3, the rank %4 and the last four texts %5 to %8. %3 has no
    // comma before it because RoundedJson brings one.
    return QStringLiteral(
               "{\"order\": %1, \"solved\": true, \"exact\": %2%3, \"kind\": \"unique\", \"rank\": %4, "
               "\"determinant\": %5, \"solution\": %6, \"inverse\": %7, \"condition\": %8}\n")
        .arg(r.Order)
        .arg(exact, RoundedJson(r))
        .arg(r.Rank)
        .arg(JsonString(r.Determinant), JsonList(r.Solution), JsonRows(r.Inverse), JsonString(r.Condition));
}

} // namespace kovrin
