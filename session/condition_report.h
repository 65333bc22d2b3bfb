#pragma once
// The condition number as the status bar shows it, and whether it warns that
// the results carry fewer trustworthy digits than the display shows.
//
// Extended carries about 19 significant decimal digits; rounding may spoil
// about log10 of the condition number of them, so about 19 - log10(condition)
// digits of the results can be trusted. The report warns when that is no more
// than the digits shown: log10(condition) >= 19 - shown precision.
//
// Widget-free and pure: the same inputs always give the same report. Never
// throws except std::bad_alloc.

#include "core/extended.h"
#include "core/number_text.h"
#include "core/rational.h"

#include <QString>

namespace kovrin {

// The significant digits of a trustworthy result in Extended.
inline constexpr int ExtendedDigits = 19;

struct ConditionReport {
    // The value in the exponent form with three significant digits; empty
    // when there are no results.
    QString Text;
    // Fewer digits can be trusted than the display shows.
    bool Warning = false;
    // About how many significant digits can be trusted: 19 - log10(condition)
    // rounded down, 0..19; 19 below 1; 0 for an infinite or NaN condition number.
    int TrustedDigits = 0;
};

// condition: as ConditionNumber gives it for a solved state (at least 1 in
// exact arithmetic, +infinity beyond the range).
// precision: the significant digits the display is set to, taken as the
// number forms use it (brought into 2..18).
// separators: the decimal separator in force is the one the text uses.
ConditionReport ReportCondition(Extended condition, int precision, Separators separators);

// The exact condition number of exact results, in the same form; it warns
// of nothing, since no digit shown is spoilt.
ConditionReport ReportExactCondition(const Rational& condition, Separators separators);

} // namespace kovrin
