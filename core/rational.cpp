#include "core/rational.h"

#include "core/integer.h"

#include <flint/fmpz.h>

#include <memory>
#include <utility>

namespace kovrin {
namespace {

std::string IntegerText(const fmpz_t value) {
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
        return;
    }
    Integer digits;
    Integer power(10);
    const Integer one(1);
    fmpz_set_str(digits.Get(), decimal.Digits.c_str(), 10);
    if (decimal.Negative) {
        fmpz_neg(digits.Get(), digits.Get());
    }
    const long scale = static_cast<long>(decimal.Exponent) - static_cast<long>(decimal.Digits.size());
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

} // namespace kovrin
