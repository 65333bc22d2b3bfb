// The presentation's texts of values: the elements of the system and the
// results (solution, inverse, determinant) in the display options in force,
// exact where exact results are there, and the exact, decimal and fraction
// texts that hints and copies give.

#include "session/session.h"

#include "core/entry_rule.h"
#include "core/exact_text.h"

namespace kovrin {

// The member hides the free function of the same name, so the call needs the kovrin:: prefix to
// reach the one that takes the whole form.
QString Session::FormatValue(Extended value) const {
    return QString::fromStdString(kovrin::FormatValue(value, FFormat, FPrecision, FDigits, FSeparators));
}

// Picks the source by what the value keeps: its own exact number where there is one, else the
// 80-bit value. The Fraction form asks for Exact() in either case, except for a zero without an
// exact number of its own, which falls through to the last line.
QString Session::EntryText(const TypedValue& value) const {
    // A zero needs no fraction: the grids of a new system show without FLINT.
    if (FDisplayMode == DisplayFraction && (value.Rounded() != 0 || value.OwnExact())) {
        return QString::fromStdString(FormatFraction(value.Exact(), FPrecision, FSeparators));
    }
    if (const Rational* exact = value.OwnExact()) {
        return QString::fromStdString(FormatExact(*exact, FFormat, FPrecision, FDigits, FSeparators));
    }
    return FormatValue(value.Rounded());
}

std::optional<Rational> Session::ExactResult(int row, int col) const {
    // A general solution goes first. Column 0 is then the particular solution and column 2 the
    // second basis vector, while for a unique solution the same columns mean the solution and the
    // inverse's second column.
    if (const GeneralSolution* general = General()) {
        if (col >= SolutionColumns() || general->Particular.empty()) {
            return std::nullopt;
        }
        const auto i = static_cast<std::size_t>(row - 1);
        return col == 0 ? general->Particular[i] : general->Basis[static_cast<std::size_t>(col - 1)][i];
    }
    if (!ExactShown()) {
        return std::nullopt;
    }
    return ExactAt(row, col).Reduced();
}

QString Session::ExactEntryText(const TypedValue& value, char decimalSeparator) const {
    const Rational exact = value.Exact();
    // A rational has no signed zero, so the sign of a typed -0 survives only in the rounded value
    // and is looked up there.
    if (exact.IsZero() && std::signbit(value.Rounded())) {
        return QStringLiteral("-0");
    }
    return QString::fromStdString(EntryTextOf(exact, decimalSeparator));
}

std::optional<QString> Session::ExactResultText(int row, int col, char decimalSeparator) const {
    const std::optional<Rational> exact = ExactResult(row, col);
    if (!exact) {
        return std::nullopt;
    }
    return QString::fromStdString(EntryTextOf(*exact, decimalSeparator));
}

QString Session::DecimalText(const Rational& value) const {
    return QString::fromStdString(FormatExact(value, FFormat, FPrecision, FDigits, FSeparators)).trimmed();
}

QString Session::DecimalEntryText(const TypedValue& value) const {
    if (FDisplayMode != DisplayFraction) {
        return EntryText(value).trimmed();
    }
    // The Fraction form's format is Automatic already; only its fractions differ.
    if (const Rational* exact = value.OwnExact()) {
        return DecimalText(*exact);
    }
    return FormatValue(value.Rounded()).trimmed();
}

QString Session::DecimalResultText(int row, int col) const {
    // In the Fraction form the shown text may be a fraction, so an exact value is formatted again
    // as a decimal. Without one the shown text comes from the 80-bit value and is a decimal
    // already, or it is empty for a column the general solution lacks.
    const QString shown = General() ? GeneralText(row, col) : ResultText(row, col);
    if (FDisplayMode != DisplayFraction) {
        return shown.trimmed();
    }
    const std::optional<Rational> exact = ExactResult(row, col);
    return exact ? DecimalText(*exact) : shown.trimmed();
}

QString Session::FractionEntryText(const TypedValue& value) const {
    return QString::fromStdString(FormatFraction(value.Exact(), FPrecision, FSeparators)).trimmed();
}

QString Session::FractionResultText(int row, int col) const {
    // 80-bit results have no exact value, so they fall back to the decimal text.
    if (const std::optional<Rational> exact = ExactResult(row, col)) {
        return QString::fromStdString(FormatFraction(*exact, FPrecision, FSeparators)).trimmed();
    }
    return DecimalResultText(row, col);
}

QString Session::EditText(const TypedValue& value) const {
    // An exact value kept, or a fraction shown, opens on the text shown
    // where that is the value itself, else on every digit of the value.
    // Any other value opens on its text in the display options, as always.
    const QString plain = FormatValue(value.Rounded());
    // Values with no exact number of their own leave here, unless a nonzero one is shown as a
    // fraction.
    if (!value.OwnExact() && (FDisplayMode != DisplayFraction || value.Rounded() == 0)) {
        return plain;
    }
    const QString shown = EntryText(value);
    // Reads the shown text back to learn whether it loses anything. An exact 1/3 shown as 0.3333
    // reads as 3333/10000, which differs, so the editor opens on EntryTextOf instead; otherwise
    // accepting the text unchanged would alter the value.
    const EntryReading reading = ReadEntry(shown.toStdString(), FSeparators.Decimal);
    if (reading.Value && reading.Value->Exact() == value.Exact()) {
        return shown;
    }
    if (!value.OwnExact()) {
        return plain;
    }
    return QString::fromStdString(EntryTextOf(value.Exact(), FSeparators.Decimal));
}

bool Session::HasResults() const {
    return FEngine.HasResults();
}

ResultSource Session::Source() const {
    return FEngine.Source();
}

const Quotient& Session::ExactAt(int row, int col) const {
    // The engine must hold an exact solution: the pointer is not tested, and the callers check
    // ExactShown() first. The reference returned points into that solution and must not be kept
    // past it.
    const ExactSolution& exact = *FEngine.Exact();
    return col == 0 ? exact.Solution[static_cast<std::size_t>(row - 1)] : exact.InverseAt(row, col);
}

Extended Session::RoundedAt(int row, int col) const {
    // The rounded state holds the solution in column n + 1 and the inverse after it. For n = 3,
    // col 0 reads column 4 and col 2 reads column 6.
    return Rounded().W(row, Rounded().FRowCount + 1 + col);
}

QString Session::ExactText(const Quotient& value) const {
    if (FDisplayMode == DisplayFraction) {
        return QString::fromStdString(FormatFraction(value.Reduced(), FPrecision, FSeparators));
    }
    return QString::fromStdString(FormatExact(value, FFormat, FPrecision, FDigits, FSeparators));
}

QString Session::ResultText(int row, int col) const {
    if (ExactShown()) {
        return ExactText(ExactAt(row, col));
    }
    return FormatValue(RoundedAt(row, col));
}

QString Session::ResultFullPrecision(int row, int col) const {
    if (ExactShown()) {
        return FullPrecisionText(ExactAt(row, col), FSeparators.Decimal);
    }
    return FullPrecisionText(RoundedAt(row, col), FSeparators.Decimal);
}

QString Session::DeterminantText() const {
    // A general solution exists only for a singular system, so the determinant is exactly zero,
    // shown in the form in force.
    if (General()) {
        return ExactValueText(Rational());
    }
    if (!HasResults()) {
        return {};
    }
    if (ExactShown()) {
        Quotient determinant;
        // The determinant is copied into a Quotient because ExactText takes that type.
        fmpq_set(determinant.Get(), FEngine.Exact()->Determinant.Get());
        return ExactText(determinant);
    }
    return FormatValue(Rounded().FDeterminant);
}

QString Session::DeterminantFullPrecision() const {
    if (General()) {
        return QStringLiteral("0");
    }
    // Unlike DeterminantText, no test for results comes before this, so callers ask only when
    // there are some.
    if (ExactShown()) {
        Quotient determinant;
        fmpq_set(determinant.Get(), FEngine.Exact()->Determinant.Get());
        return FullPrecisionText(determinant, FSeparators.Decimal);
    }
    return FullPrecisionText(Rounded().FDeterminant, FSeparators.Decimal);
}

} // namespace kovrin
