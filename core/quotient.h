#pragma once
// An exact value as a numerator over a positive denominator that need not be
// in lowest terms. The exact solver's results all share one large
// denominator; reducing each of them costs more than the solve itself, and
// only the Fraction form needs lowest terms, so they are kept like this and
// reduced on demand.
//
// Never throws except std::bad_alloc.

#include "core/rational.h"

#include <flint/fmpq.h>

namespace kovrin {

class Quotient {
public:
    Quotient() { fmpq_init(FValue); }
    Quotient(const Quotient& other) {
        fmpq_init(FValue);
        fmpq_set(FValue, other.FValue);
    }
    Quotient(Quotient&& other) noexcept {
        fmpq_init(FValue);
        fmpq_swap(FValue, other.FValue);
    }
    Quotient& operator=(const Quotient& other) {
        fmpq_set(FValue, other.FValue);
        return *this;
    }
    Quotient& operator=(Quotient&& other) noexcept {
        fmpq_swap(FValue, other.FValue);
        return *this;
    }
    ~Quotient() { fmpq_clear(FValue); }

    // numerator / denominator; denominator must be positive.
    Quotient(const fmpz_t numerator, const fmpz_t denominator) {
        fmpq_init(FValue);
        fmpz_set(fmpq_numref(FValue), numerator);
        fmpz_set(fmpq_denref(FValue), denominator);
    }

    // The same value, as a pair whose denominator is positive.
    const fmpq* Get() const { return FValue; }
    fmpq* Get() { return FValue; }
    int Sign() const { return fmpz_sgn(fmpq_numref(FValue)); }

    Rational Reduced() const {
        Rational r;
        fmpq_set_fmpz_frac(r.Get(), fmpq_numref(FValue), fmpq_denref(FValue));
        return r;
    }

private:
    fmpq_t FValue;
};

} // namespace kovrin
