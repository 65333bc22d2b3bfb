// The session's answer where exact results find the system singular as
// typed: the general solution for the solution pane, and the words that say
// which kind of answer the system has.

#include "session/session.h"

#include "core/exact_text.h"
#include "session/general_solution_words.h"

namespace kovrin {

namespace {

// Copies a reduced rational into the engine's unreduced type, because FullPrecisionText is called
// here with a Quotient. fmpq_set copies the number, so the result shares nothing with value.
Quotient AsQuotient(const Rational& value) {
    Quotient quotient;
    fmpq_set(quotient.Get(), value.Get());
    return quotient;
}

} // namespace

const GeneralSolution* Session::General() const {
    return FEngine.General();
}

int Session::SolutionColumns() const {
    // The particular solution takes column 0 and each free unknown adds one basis vector: two free
    // unknowns give 3 columns, 0 to 2. Without a general solution, or where none exists, the count
    // is 1.
    const GeneralSolution* general = General();
    return general && general->Kind == SolutionKind::Infinite ? 1 + static_cast<int>(general->Free.size())
                                                              : 1;
}

QString Session::SolutionHeader(int col) const {
    // Columns count from 1 here, but from 0 in GeneralText. Column 1 has no header; with Free {2,
    // 4}, column 3 names unknown 4. The range check also guards General() below: without a general
    // solution the count is 1, so a null pointer is not reached.
    if (col <= 1 || col > SolutionColumns()) {
        return {};
    }
    return UnknownName(General()->Free[static_cast<std::size_t>(col - 2)]);
}

QString Session::ExactValueText(const Rational& value) const {
    if (FDisplayMode == DisplayFraction) {
        return QString::fromStdString(FormatFraction(value, FPrecision, FSeparators));
    }
    return QString::fromStdString(FormatExact(value, FFormat, FPrecision, FDigits, FSeparators));
}

QString Session::GeneralText(int row, int col) const {
    const GeneralSolution* general = General();
    // Rows count from 1 and are not checked here; an empty Particular returns before it is
    // indexed.
    if (!general || col >= SolutionColumns() || general->Particular.empty()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(row - 1);
    return ExactValueText(col == 0 ? general->Particular[i]
                                   : general->Basis[static_cast<std::size_t>(col - 1)][i]);
}

QString Session::GeneralFullPrecision(int row, int col) const {
    const GeneralSolution* general = General();
    if (!general || col >= SolutionColumns() || general->Particular.empty()) {
        return {};
    }
    const auto i = static_cast<std::size_t>(row - 1);
    const Rational& value =
        col == 0 ? general->Particular[i] : general->Basis[static_cast<std::size_t>(col - 1)][i];
    return FullPrecisionText(AsQuotient(value), FSeparators.Decimal);
}

QString Session::NoSolutionMessage() const {
    const GeneralSolution* general = General();
    // Silent while a computation runs or results stand; only a finished run with neither gives the
    // plain message.
    if (!general) {
        return FEngine.Computing() || HasResults() ? QString() : Text(TextId::NoUniqueSolution);
    }
    if (general->Kind != SolutionKind::None) {
        return {};
    }
    // The values within the words follow the display mode, like those in the grid.
    const ValueText text = [this](const Rational& value) { return ExactValueText(value); };
    return Text(TextId::NoSolution) + QStringLiteral(": ") +
           GeneralSolutionWords(*general, TextLanguage(), text);
}

QString Session::AnswerStatus() const {
    const GeneralSolution* general = General();
    if (!general) {
        return {};
    }
    if (general->Kind == SolutionKind::None) {
        return Text(TextId::NoSolution);
    }
    return Text(TextId::InfinitelyMany) + QStringLiteral(": ") + FreeWords(*general, TextLanguage());
}

} // namespace kovrin
