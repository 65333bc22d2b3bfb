#pragma once
// An exact rational number, held by FLINT (an fmpq kept in lowest terms with
// a positive denominator). The exact solver and the step-by-step elimination
// compute with it; this class only owns the value and converts it at the
// edges, so that no fmpq is ever left uncleared.
//
// Never throws except std::bad_alloc (FLINT aborts the process when memory
// runs out, as GMP does).

#include "core/extended.h"
#include "core/shortest_decimal.h"

#include <flint/fmpq.h>

#include <optional>
#include <string>

namespace kovrin {

class Rational {
public:
    Rational();
    Rational(long numerator, unsigned long denominator);
    // The value of the decimal: +-Digits x 10^(Exponent - length of Digits).
    explicit Rational(const ShortDecimal& decimal);
    // The decimal a stored value stands for (ShortestDecimal); -0 stands for 0.
    // `value` must be finite.
    static Rational FromStored(Extended value);

    Rational(const Rational& other);
    Rational(Rational&& other) noexcept;
    Rational& operator=(const Rational& other);
    Rational& operator=(Rational&& other) noexcept;
    ~Rational();

    fmpq* Get() { return FValue; }
    const fmpq* Get() const { return FValue; }

    int Sign() const { return fmpq_sgn(FValue); }
    bool IsZero() const { return fmpq_is_zero(FValue) != 0; }
    bool IsInteger() const;
    // Base 10, the numerator with a "-" for a negative value.
    std::string NumeratorText() const;
    std::string DenominatorText() const;

    friend bool operator==(const Rational& a, const Rational& b) {
        return fmpq_equal(a.FValue, b.FValue) != 0;
    }

private:
    fmpq_t FValue;
};

// The decimal of a value whose reduced denominator has no prime factor but
// 2 and 5 (Digits without leading or trailing zeros); nothing for any other
// value, which has no terminating decimal.
std::optional<ShortDecimal> DecimalOf(const Rational& value);

} // namespace kovrin
