#include "core/exact_text.h"

#include "core/digit_layout.h"
#include "core/integer.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace kovrin {

namespace {

// Whether `value` is a decimal of at most `digits` significant digits, so
// that the General form at that precision shows it exactly.
bool ShortDecimalValue(const Rational& value, std::size_t digits) {
    const auto decimal = DecimalOf(value);
    return decimal && decimal->Digits.size() <= digits;
}

// The General form of a value too long for a fraction, marked where the
// digits shown are not the value itself.
std::string Approximated(const Rational& value, std::size_t precision, Separators separators) {
    std::string shown = FormatExact(value, FloatFormat::General, static_cast<int>(precision), 0, separators);
    if (ShortDecimalValue(value, precision)) {
        return shown;
    }
    if (!shown.empty() && shown.front() == ' ') {
        shown.erase(0, 1);
    }
    return ApproximateMark + shown;
}

// floor(|value| x 10^shift) into `quotient`, the remainder's relation to half
// the divisor into `half` (-1 below, 0 equal, 1 above).
void ScaledQuotient(const fmpq* value, long shift, fmpz* quotient, int& half) {
    Integer numerator;
    Integer denominator;
    Integer power;
    Integer remainder;
    fmpz_abs(numerator.Get(), fmpq_numref(value));
    fmpz_set(denominator.Get(), fmpq_denref(value));
    fmpz_set_ui(power.Get(), 10);
    fmpz_pow_ui(power.Get(), power.Get(), static_cast<unsigned long>(shift < 0 ? -shift : shift));
    if (shift >= 0) {
        fmpz_mul(numerator.Get(), numerator.Get(), power.Get());
    } else {
        fmpz_mul(denominator.Get(), denominator.Get(), power.Get());
    }
    fmpz_fdiv_qr(quotient, remainder.Get(), numerator.Get(), denominator.Get());
    fmpz_mul_2exp(remainder.Get(), remainder.Get(), 1);
    half = fmpz_cmp(remainder.Get(), denominator.Get());
}

// E with 10^(E-1) <= |value| < 10^E, for a value that is not zero.
long DecimalExponent(const fmpq* value) {
    // The digit counts give E to within one either way; the loop settles it.
    long exponent = static_cast<long>(fmpz_sizeinbase(fmpq_numref(value), 10)) -
                    static_cast<long>(fmpz_sizeinbase(fmpq_denref(value), 10));
    Integer quotient;
    int half = 0;
    for (;;) {
        ScaledQuotient(value, -exponent, quotient.Get(), half);
        if (!fmpz_is_zero(quotient.Get())) {
            ++exponent;
            continue;
        }
        ScaledQuotient(value, 1 - exponent, quotient.Get(), half);
        if (fmpz_is_zero(quotient.Get())) {
            --exponent;
            continue;
        }
        return exponent;
    }
}

// The digits of |value| (a positive denominator, not necessarily in lowest
// terms) that the form shows, rounded once from the exact value, half away
// from zero as the cut of the 80-bit values rounds: rounding first to
// kExpansionDigits and then again to fewer digits could land one unit off.
DecimalDigits ShownExactDigits(const fmpq* value, FloatFormat format, int precision, int digits) {
    DecimalDigits result;
    if (fmpz_is_zero(fmpq_numref(value))) {
        return result;
    }
    const long exponent = DecimalExponent(value);
    const long long keep = ShownDigits(format, precision, digits, static_cast<int>(exponent));
    if (keep < 0) {
        return result;
    }
    // The quotient holds the digits down to the last one kept.
    const long unit = exponent - static_cast<long>(keep);
    Integer quotient;
    int half = 0;
    ScaledQuotient(value, -unit, quotient.Get(), half);
    if (half >= 0) {
        fmpz_add_ui(quotient.Get(), quotient.Get(), 1);
    }
    if (fmpz_is_zero(quotient.Get())) {
        return result;
    }
    const std::unique_ptr<char, decltype(&flint_free)> text(fmpz_get_str(nullptr, 10, quotient.Get()),
                                                            &flint_free);
    result.digits = text.get();
    result.exponent = static_cast<int>(static_cast<long>(result.digits.size()) + unit);
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

} // namespace

std::string FormatExact(const Rational& value, FloatFormat format, int precision, int digits,
                        Separators separators) {
    return LayOutDigits(value.Sign() < 0, ShownExactDigits(value.Get(), format, precision, digits), format,
                        precision, digits, separators);
}

std::string FormatExact(const Quotient& value, FloatFormat format, int precision, int digits,
                        Separators separators) {
    return LayOutDigits(value.Sign() < 0, ShownExactDigits(value.Get(), format, precision, digits), format,
                        precision, digits, separators);
}

std::string FormatFraction(const Rational& value, int precision, Separators separators) {
    const auto p = static_cast<std::size_t>(std::clamp(precision, 2, kExpansionDigits));
    // A digit count from the size in bits is exact or one over: a value far
    // too long for the form is told so without writing out its thousands of
    // digits.
    if (fmpz_sizeinbase(fmpq_numref(value.Get()), 10) > p + 1 ||
        fmpz_sizeinbase(fmpq_denref(value.Get()), 10) > p + 1) {
        return Approximated(value, p, separators);
    }
    std::string numerator = value.NumeratorText();
    const bool negative = !numerator.empty() && numerator.front() == '-';
    if (negative) {
        numerator.erase(0, 1);
    }
    const std::string denominator = value.DenominatorText();
    if (numerator.size() > p || denominator.size() > p) {
        return Approximated(value, p, separators);
    }
    std::string out(1, negative ? '-' : ' ');
    out += numerator;
    if (!value.IsInteger()) {
        out += '/';
        out += denominator;
    }
    return out;
}

std::string EntryTextOf(const Rational& value, char decimalSeparator) {
    const auto decimal = DecimalOf(value);
    if (!decimal) {
        return value.NumeratorText() + '/' + value.DenominatorText();
    }
    std::string text = decimal->Negative ? "-" : "";
    const std::string& digits = decimal->Digits;
    if (digits.empty()) {
        return text + '0';
    }
    const long length = static_cast<long>(digits.size());
    const long point = decimal->Exponent;
    // Within these the digits stand in place; beyond them an exponent, which
    // the entry rule reads up to 4999.
    constexpr long kPlainBelow = -20;
    constexpr long kPlainAbove = 40;
    constexpr long kExponentReach = 4999;
    const bool plain = (point >= kPlainBelow && point <= kPlainAbove) || point - 1 > kExponentReach ||
                       point - 1 < -kExponentReach;
    if (!plain) {
        text += digits.front();
        if (length > 1) {
            text += decimalSeparator;
            text.append(digits, 1);
        }
        return text + 'E' + std::to_string(point - 1);
    }
    if (point <= 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-point), '0');
        return text + digits;
    }
    if (point < length) {
        text.append(digits, 0, static_cast<std::size_t>(point));
        text += decimalSeparator;
        text.append(digits, static_cast<std::size_t>(point));
        return text;
    }
    text += digits;
    text.append(static_cast<std::size_t>(point - length), '0');
    return text;
}

} // namespace kovrin
