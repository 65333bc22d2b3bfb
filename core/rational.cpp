/*
 * Converts between decimals, FLINT rationals and text. A decimal becomes an integer of its digits
 * times or over a power of ten, which fmpq_set_fmpz_frac brings to lowest terms. DecimalOf goes
 * back and relies on that reduced form: the denominator alone then tells whether the decimal
 * terminates. Each constructor initialises the fmpq before using it, and the destructor clears it.
 */
#include "core/rational.h"

#include "core/integer.h"

#include <flint/fmpz.h>

#include <memory>
#include <utility>

namespace kovrin {
namespace {

std::string IntegerText(const fmpz_t value) {
    // FLINT allocates the string, so it must go back through flint_free, even when copying it
    // throws.
    const std::unique_ptr<char, decltype(&flint_free)> text(fmpz_get_str(nullptr, 10, value), &flint_free);
    return text.get();
}

} // namespace

Rational::Rational() {
    fmpq_init(FValue);
}

Rational::Rational(long numerator, unsigned long denominator) {
    fmpq_init(FValue);
    fmpq_set_si(FValue, numerator, denominator);
}

Rational::Rational(const ShortDecimal& decimal) {
    fmpq_init(FValue);
    if (decimal.Digits.empty()) {
        // fmpq_init has already set 0, so the sign of a negative zero is dropped here.
        return;
    }
    Integer digits;
    Integer power(10);
    const Integer one(1);
    // Up to 19 digits fit a machine word and need no conversion of a string.
    if (decimal.Digits.size() <= 19) {
        // Nineteen nines stay below 2^64 (about 1.8 x 10^19), so the word cannot overflow.
        ulong word = 0;
        for (const char digit : decimal.Digits) {
            word = word * 10 + static_cast<ulong>(digit - '0');
        }
        fmpz_set_ui(digits.Get(), word);
    } else {
        fmpz_set_str(digits.Get(), decimal.Digits.c_str(), 10);
    }
    if (decimal.Negative) {
        fmpz_neg(digits.Get(), digits.Get());
    }
    // Digits "125" with Exponent 1 give scale 1 - 3 = -2, hence 125/100, reduced to 5/4.
    const long scale = static_cast<long>(decimal.Exponent) - static_cast<long>(decimal.Digits.size());
    if (scale == 0) {
        fmpq_set_fmpz_frac(FValue, digits.Get(), one.Get());
        return;
    }
    fmpz_pow_ui(power.Get(), power.Get(), static_cast<unsigned long>(scale < 0 ? -scale : scale));
    if (scale < 0) {
        fmpq_set_fmpz_frac(FValue, digits.Get(), power.Get());
    } else {
        fmpz_mul(digits.Get(), digits.Get(), power.Get());
        fmpq_set_fmpz_frac(FValue, digits.Get(), one.Get());
    }
}

Rational Rational::FromStored(Extended value) {
    return Rational(ShortestDecimal(value));
}

Rational::Rational(const Rational& other) {
    fmpq_init(FValue);
    fmpq_set(FValue, other.FValue);
}

Rational::Rational(Rational&& other) noexcept {
    fmpq_init(FValue);
    fmpq_swap(FValue, other.FValue);
}

Rational& Rational::operator=(const Rational& other) {
    fmpq_set(FValue, other.FValue);
    return *this;
}

Rational& Rational::operator=(Rational&& other) noexcept {
    // The old value passes to other, whose destructor clears it.
    fmpq_swap(FValue, other.FValue);
    return *this;
}

Rational::~Rational() {
    fmpq_clear(FValue);
}

bool Rational::IsInteger() const {
    return fmpz_is_one(fmpq_denref(FValue)) != 0;
}

std::string Rational::NumeratorText() const {
    return IntegerText(fmpq_numref(FValue));
}

std::string Rational::DenominatorText() const {
    return IntegerText(fmpq_denref(FValue));
}

std::optional<ShortDecimal> DecimalOf(const Rational& value) {
    ShortDecimal decimal;
    decimal.Negative = value.Sign() < 0;
    if (value.IsZero()) {
        return decimal;
    }
    Integer rest;
    Integer factor(2);
    fmpz_set(rest.Get(), fmpq_denref(value.Get()));
    // For 3/40 this removes three twos, then one five, leaving 1; k = 3 gives 3 x 1000 / 40 = 75
    // and Exponent 2 - 3 = -1, which is 0.075.
    const ulong twos = fmpz_remove(rest.Get(), rest.Get(), factor.Get());
    fmpz_set_ui(factor.Get(), 5);
    const ulong fives = fmpz_remove(rest.Get(), rest.Get(), factor.Get());
    if (!fmpz_is_one(rest.Get())) {
        return std::nullopt;
    }
    // |value| x 10^k is the integer of the decimal's digits.
    const ulong k = twos > fives ? twos : fives;
    Integer digits;
    fmpz_set_ui(factor.Get(), 10);
    fmpz_pow_ui(factor.Get(), factor.Get(), k);
    fmpz_abs(digits.Get(), fmpq_numref(value.Get()));
    fmpz_mul(digits.Get(), digits.Get(), factor.Get());
    fmpz_divexact(digits.Get(), digits.Get(), fmpq_denref(value.Get()));
    decimal.Digits = IntegerText(digits.Get());
    // Taken before trailing zeros go, since they count towards the point's place: 100 becomes "1"
    // with Exponent 3.
    decimal.Exponent = static_cast<int>(decimal.Digits.size()) - static_cast<int>(k);
    decimal.Digits.erase(decimal.Digits.find_last_not_of('0') + 1);
    return decimal;
}

} // namespace kovrin
