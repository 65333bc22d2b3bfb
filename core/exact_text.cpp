#include "core/exact_text.h"

#include "core/digit_layout.h"
#include "core/integer.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace kovrin {

namespace {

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
        return FormatExact(value, FloatFormat::General, precision, 0, separators);
    }
    std::string numerator = value.NumeratorText();
    const bool negative = !numerator.empty() && numerator.front() == '-';
    if (negative) {
        numerator.erase(0, 1);
    }
    const std::string denominator = value.DenominatorText();
    if (numerator.size() > p || denominator.size() > p) {
        return FormatExact(value, FloatFormat::General, precision, 0, separators);
    }
    std::string out(1, negative ? '-' : ' ');
    out += numerator;
    if (!value.IsInteger()) {
        out += '/';
        out += denominator;
    }
    return out;
}

} // namespace kovrin
