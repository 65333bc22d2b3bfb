/*
 * Writes a singular system's answer either as equations in the free unknowns or as the combination
 * of rows that contradicts itself. GeneralSolutionWords chooses by kind; both forms build their
 * sums through AddTerm, which handles signs, zero factors and factors of one. Numbers pass through
 * the caller's text function and are trimmed.
 */
#include "session/general_solution_words.h"

#include <QStringList>

namespace kovrin {

namespace {

QString Catalogue(Language language, TextId id) {
    const std::string_view text = Msg(language, id);
    // The size is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Adds "+ 2 X3" to a sum, or "-X3" as its first term; zero adds nothing.
void AddTerm(QString& sum, const Rational& factor, const QString& name, const ValueText& text) {
    if (factor.IsZero()) {
        return;
    }
    Rational magnitude;
    // The sign goes into the joining text, so only the magnitude is formatted: factor -2 for X3
    // after "2/3" gives "2/3 - 2 X3".
    fmpq_abs(magnitude.Get(), factor.Get());
    const bool one = magnitude == Rational(1, 1);
    const QString term = one ? name : text(magnitude).trimmed() + QLatin1Char(' ') + name;
    if (sum.isEmpty()) {
        sum = (factor.Sign() < 0 ? QStringLiteral("-") : QString()) + term;
    } else {
        sum += (factor.Sign() < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + term;
    }
}

// "X1 = -1/3 + X3": unknown i as x0 plus its share of each free unknown.
QString Dependent(const GeneralSolution& solution, std::size_t i, const ValueText& text) {
    const Rational& constant = solution.Particular[i];
    // A zero constant leaves the sum empty, so the first term follows without a leading plus.
    QString sum = constant.IsZero() ? QString() : text(constant).trimmed();
    for (std::size_t k = 0; k < solution.Free.size(); ++k) {
        AddTerm(sum, solution.Basis[k][i], UnknownName(solution.Free[k]), text);
    }
    // With a zero constant and only zero factors the equation still needs a right-hand side: "X1 =
    // 0".
    return UnknownName(static_cast<int>(i + 1)) + QStringLiteral(" = ") +
           (sum.isEmpty() ? QStringLiteral("0") : sum);
}

QString InfiniteWords(const GeneralSolution& solution, Language language, const ValueText& text) {
    QStringList equations;
    std::size_t next = 0;
    for (std::size_t i = 0; i < solution.Particular.size(); ++i) {
        // Free must be in ascending order, as next only moves forward: with Free {2, 3} of three
        // unknowns, i = 1 and i = 2 are skipped and only X1 gets an equation.
        if (next < solution.Free.size() && solution.Free[next] == static_cast<int>(i + 1)) {
            ++next;
            continue;
        }
        equations << Dependent(solution, i, text);
    }
    const QString free = FreeWords(solution, language);
    // When every unknown is free there is no equation to list, so the colon is left out.
    return equations.isEmpty() ? free : free + QStringLiteral(": ") + equations.join(QStringLiteral(", "));
}

QString ContradictionWords(const GeneralSolution& solution, Language language, const ValueText& text) {
    QString rows;
    for (std::size_t i = 0; i < solution.Combination.size(); ++i) {
        AddTerm(rows, solution.Combination[i], QStringLiteral("R%1").arg(i + 1), text);
    }
    return Catalogue(language, TextId::Contradiction).arg(rows, text(solution.Reads).trimmed());
}

} // namespace

QString UnknownName(int j) {
    return QStringLiteral("X%1").arg(j);
}

QString FreeWords(const GeneralSolution& solution, Language language) {
    QStringList names;
    for (const int j : solution.Free) {
        names << UnknownName(j);
    }
    if (names.isEmpty()) {
        return {};
    }
    return Catalogue(language, names.size() == 1 ? TextId::FreeOne : TextId::FreeMany)
        .arg(names.join(QStringLiteral(", ")));
}

QString GeneralSolutionWords(const GeneralSolution& solution, Language language, const ValueText& text) {
    switch (solution.Kind) {
    case SolutionKind::Infinite:
        return InfiniteWords(solution, language, text);
    case SolutionKind::None:
        return ContradictionWords(solution, language, text);
    case SolutionKind::Unique:
        break;
    }
    return {};
}

} // namespace kovrin
