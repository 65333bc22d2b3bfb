#include "core/typed_value.h"

#include "core/integer.h"
#include "core/shortest_decimal.h"

#include <flint/fmpz.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace kovrin {

namespace {

// Digits a decimal may have and still be the shortest decimal of its own
// rounding: any two decimals of at most 18 significant digits round to two
// different normal Extended values (64-bit significand).
constexpr std::size_t kRoundTripDigits = 18;

// Weight of the last significand bit of the least denormal, and the highest
// weight of that bit in a finite value (64-bit significand).
constexpr long kLeastBitExponent = LDBL_MIN_EXP - LDBL_MANT_DIG;
constexpr long kHighestBitExponent = LDBL_MAX_EXP - LDBL_MANT_DIG;

bool KeepsNoExact(const Rational& exact, Extended rounded) {
    // A denominator with a prime factor besides 2 and 5 makes no terminating
    // decimal, and so no shortest decimal of any rounding.
    Integer rest;
    fmpz_set(rest.Get(), fmpq_denref(exact.Get()));
    const Integer two(2);
    const Integer five(5);
    fmpz_remove(rest.Get(), rest.Get(), two.Get());
    fmpz_remove(rest.Get(), rest.Get(), five.Get());
    return fmpz_is_one(rest.Get()) && exact == Rational::FromStored(rounded);
}

// The same rounding for a numerator below 2^63 and a denominator below 2^61
// (what typed fractions mostly are): in 128-bit integers, without FLINT's
// general division. Such a quotient lies between 2^-61 and 2^63.
Extended RoundSmall(uint64_t numerator, uint64_t denominator) {
    using Wide = unsigned __int128;
    const int numeratorBits = 64 - __builtin_clzll(numerator);
    const int denominatorBits = 64 - __builtin_clzll(denominator);
    // numerator x 2^shift / denominator has 66 or 67 bits, and the shifted
    // numerator at most 127.
    const int shift = LDBL_MANT_DIG + 2 - (numeratorBits - denominatorBits);
    const Wide scaled = static_cast<Wide>(numerator) << shift;
    Wide quotient = scaled / denominator;
    bool sticky = scaled % denominator != 0;
    const int bits = 128 - (static_cast<uint64_t>(quotient >> 64) != 0
                                ? __builtin_clzll(static_cast<uint64_t>(quotient >> 64))
                                : 64 + __builtin_clzll(static_cast<uint64_t>(quotient)));
    const int dropped = bits - (LDBL_MANT_DIG + 1);
    sticky = sticky || (quotient & ((Wide{1} << dropped) - 1)) != 0;
    quotient >>= dropped;
    const bool roundBit = (quotient & 1) != 0;
    uint64_t significand = static_cast<uint64_t>(quotient >> 1);
    int exponent = dropped + 1 - shift;
    if (roundBit && (sticky || (significand & 1U) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = uint64_t{1} << 63;
            ++exponent;
        }
    }
    return std::ldexp(static_cast<Extended>(significand), exponent);
}

} // namespace

std::optional<Extended> RoundToExtended(const Rational& value) {
    const fmpz* numerator = fmpq_numref(value.Get());
    const fmpz* denominator = fmpq_denref(value.Get());
    if (fmpz_is_zero(numerator)) {
        return Extended{0};
    }
    if (fmpz_bits(numerator) < 64 && fmpz_bits(denominator) < 62) {
        const Extended small =
            RoundSmall(static_cast<uint64_t>(fmpz_get_si(numerator) < 0 ? -fmpz_get_si(numerator)
                                                                        : fmpz_get_si(numerator)),
                       fmpz_get_ui(denominator));
        return fmpz_sgn(numerator) < 0 ? -small : small;
    }
    Integer magnitude;
    fmpz_abs(magnitude.Get(), numerator);
    // 2^63 <= |value| x 2^-shift < 2^65 for the first shift, so that the
    // quotient holds the 64 bits kept and at least one more.
    const long bitsOver =
        static_cast<long>(fmpz_bits(magnitude.Get())) - static_cast<long>(fmpz_bits(denominator));
    long shift = bitsOver - LDBL_MANT_DIG;
    if (shift < kLeastBitExponent) {
        shift = kLeastBitExponent;
    }
    // The quotient at twice the weight of the last bit kept: its lowest bit
    // is the rounding bit, the remainder the sticky bits.
    const long work = shift - 1;
    Integer scaledNumerator;
    Integer scaledDenominator;
    fmpz_set(scaledNumerator.Get(), magnitude.Get());
    fmpz_set(scaledDenominator.Get(), denominator);
    if (work < 0) {
        fmpz_mul_2exp(scaledNumerator.Get(), scaledNumerator.Get(), static_cast<ulong>(-work));
    } else {
        fmpz_mul_2exp(scaledDenominator.Get(), scaledDenominator.Get(), static_cast<ulong>(work));
    }
    Integer quotient;
    Integer remainder;
    fmpz_fdiv_qr(quotient.Get(), remainder.Get(), scaledNumerator.Get(), scaledDenominator.Get());
    // The quotient has at most 66 bits: fold one more into the sticky bits
    // where the significand came out one bit long.
    bool sticky = !fmpz_is_zero(remainder.Get());
    if (fmpz_bits(quotient.Get()) > LDBL_MANT_DIG + 1) {
        sticky = sticky || fmpz_is_odd(quotient.Get());
        fmpz_fdiv_q_2exp(quotient.Get(), quotient.Get(), 1);
        ++shift;
    }
    const bool roundBit = fmpz_is_odd(quotient.Get());
    fmpz_fdiv_q_2exp(quotient.Get(), quotient.Get(), 1);
    uint64_t significand = fmpz_get_ui(quotient.Get());
    if (roundBit && (sticky || (significand & 1U) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = uint64_t{1} << 63;
            ++shift;
        }
    }
    if (shift > kHighestBitExponent) {
        return std::nullopt;
    }
    const Extended result = std::ldexp(static_cast<Extended>(significand), static_cast<int>(shift));
    if (!std::isfinite(result)) {
        return std::nullopt;
    }
    return fmpz_sgn(numerator) < 0 ? -result : result;
}

bool SameBits(Extended a, Extended b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

std::optional<TypedValue> TypedValue::FromExact(const Rational& exact, bool negativeZero) {
    const auto rounded = RoundToExtended(exact);
    if (!rounded) {
        return std::nullopt;
    }
    TypedValue value(exact.IsZero() && negativeZero ? -Extended{0} : *rounded);
    if (!KeepsNoExact(exact, value.FRounded)) {
        value.FExact = std::make_shared<const Rational>(exact);
    }
    return value;
}

TypedValue TypedValue::FromDecimal(Extended rounded, const ShortDecimal& decimal) {
    TypedValue value(rounded);
    if (decimal.Digits.empty() || (decimal.Digits.size() <= kRoundTripDigits && std::isnormal(rounded))) {
        return value;
    }
    Rational exact(decimal);
    if (!KeepsNoExact(exact, rounded)) {
        value.FExact = std::make_shared<const Rational>(std::move(exact));
    }
    return value;
}

Rational TypedValue::Exact() const {
    return FExact ? *FExact : Rational::FromStored(FRounded);
}

bool TypedValue::SameAs(const TypedValue& other) const {
    if (!SameBits(FRounded, other.FRounded)) {
        return false;
    }
    if (!FExact || !other.FExact) {
        return FExact == other.FExact;
    }
    return *FExact == *other.FExact;
}

} // namespace kovrin
