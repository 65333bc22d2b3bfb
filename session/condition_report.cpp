#include "session/condition_report.h"

#include "core/defaults.h"
#include "core/exact_text.h"

#include <algorithm>

namespace kovrin {

namespace {

// Three digits say how many of the result's digits rounding may have spoilt;
// more would claim an accuracy the estimate does not have.
constexpr int ConditionDigits = 3;
constexpr int ExponentDigits = 2;

// 10^k, exact in Extended for k up to 27: the comparisons below are exact,
// where log10 may be an ulp off at an exact power of ten.
Extended PowerOfTen(int k) {
    Extended power = 1;
    for (int i = 0; i < k; ++i) {
        power *= 10;
    }
    return power;
}

// floor(19 - log10(condition)) brought into 0..19: 19 - k for the least k
// with condition <= 10^k.
int Trusted(Extended condition) {
    for (int k = 0; k <= ExtendedDigits; ++k) {
        if (condition <= PowerOfTen(k)) {
            return ExtendedDigits - k;
        }
    }
    return 0;
}

} // namespace

ConditionReport ReportCondition(Extended condition, int precision, Separators separators) {
    ConditionReport report;
    report.Text = QString::fromStdString(
        FormatValue(condition, FloatFormat::Exponent, ConditionDigits, ExponentDigits, separators));
    report.TrustedDigits = Trusted(condition);
    // Compared with the digits the number forms actually show.
    const int shown = std::clamp(precision, MinShownDigits, MaxShownDigits);
    // log10(condition) >= 19 - shown; NaN warns too.
    report.Warning = !(condition < PowerOfTen(ExtendedDigits - shown));
    return report;
}

ConditionReport ReportExactCondition(const Rational& condition, Separators separators) {
    ConditionReport report;
    report.Text = QString::fromStdString(
        FormatExact(condition, FloatFormat::Exponent, ConditionDigits, ExponentDigits, separators));
    report.TrustedDigits = MaxShownDigits;
    return report;
}

} // namespace kovrin
