#pragma once
// A value as the user typed it: its exact value (a rational: a fraction such
// as 1/3, or a decimal of any length) and its rounding to Extended (to
// nearest, ties to even), which the 80-bit elimination computes with.
//
// Most values typed are decimals of at most 18 significant digits: each of
// them is the shortest decimal of its own rounding (core/shortest_decimal.h),
// so the rounding alone says what was typed and no exact value is kept. An
// exact value is kept only where it differs from that shortest decimal; a
// value without one stands for the shortest decimal of its rounding, as
// values always did.
//
// Copies share the exact value (it never changes). Nothing here throws
// except std::bad_alloc; nothing touches FLINT for a value that keeps no
// exact value.

#include "core/extended.h"
#include "core/rational.h"

#include <memory>
#include <optional>

namespace kovrin {

class TypedValue {
public:
    TypedValue() = default;
    // A value that stands for the shortest decimal of `rounded` (finite).
    explicit TypedValue(Extended rounded) : FRounded(rounded) {}
    // `exact` with its rounding; nothing when it rounds beyond the Extended
    // range. negativeZero gives a zero the sign of -0 (as "-0" typed).
    static std::optional<TypedValue> FromExact(const Rational& exact, bool negativeZero = false);
    // A decimal (sign, significant digits "d1d2..." without leading zeros,
    // value 0.d1d2... x 10^exponent) already rounded to `rounded`.
    static TypedValue FromDecimal(Extended rounded, const ShortDecimal& decimal);

    Extended Rounded() const { return FRounded; }
    // The exact value kept, where it differs from the shortest decimal of the
    // rounding; null otherwise.
    const Rational* OwnExact() const { return FExact.get(); }
    // The exact value this value stands for.
    Rational Exact() const;
    // The same rounding (bit for bit, the sign of a zero included) and the
    // same exact value.
    bool SameAs(const TypedValue& other) const;

private:
    Extended FRounded = 0;
    std::shared_ptr<const Rational> FExact;
};

// `value` rounded to nearest Extended, ties to even (denormals included);
// nothing beyond the Extended range. A zero gives +0.
std::optional<Extended> RoundToExtended(const Rational& value);

// Whether a and b are the same Extended, the sign of a zero included.
bool SameBits(Extended a, Extended b);

} // namespace kovrin
