/*
 * Lays out a decimal magnitude as display text. LayOutDigits first asks ShownDigits how many
 * digits the form can show, rounds its own copy of the number to that count, and only then picks a
 * layout. The layouts therefore never round: they place digits, and DigitAt supplies zeros
 * wherever a position falls outside the stored ones.
 */
#include "core/digit_layout.h"

#include <algorithm>
#include <cstdlib>

namespace kovrin {

namespace {

// Cuts the expansion to `keep` digits, rounding half away from zero on the first
// dropped digit, and drops trailing zeros. A negative `keep` leaves zero.
void RoundToDigits(DecimalDigits& d, long long keep) {
    if (d.digits.empty()) {
        return;
    }
    // The magnitude is below a tenth of the last decimal's unit here, so it cannot round up. At
    // keep 0 it still can: 0.06 with one decimal becomes 0.1.
    if (keep < 0) {
        d = DecimalDigits{};
        return;
    }
    if (keep < static_cast<long long>(d.digits.size())) {
        const auto k = static_cast<std::size_t>(keep);
        const bool roundUp = d.digits[k] >= '5';
        d.digits.resize(k);
        if (roundUp) {
            std::size_t i = k;
            while (i > 0 && d.digits[i - 1] == '9') {
                d.digits[--i] = '0';
            }
            // The carry ran through every kept digit: 9996 cut to three digits becomes a single 1
            // with the exponent one higher, 10000.
            if (i == 0) {
                d.digits.assign(1, '1');
                ++d.exponent;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.exponent = 0;
    }
}

// Digit `index` of D counted from the first, or '0' outside D.
char DigitAt(const DecimalDigits& d, long long index) {
    if (index < 0 || index >= static_cast<long long>(d.digits.size())) {
        return '0';
    }
    return d.digits[static_cast<std::size_t>(index)];
}

void AppendUnsigned(std::string& out, int value, int leastDigits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < leastDigits) {
        out.append(static_cast<std::size_t>(leastDigits) - text.size(), '0');
    }
    out += text;
}

// Plain notation covers exponents -3 to precision: digits 12 give 0.00012 at exponent -3, but
// 1.2E-5 at -4. The printed exponent is one less than the stored one because a digit moves ahead
// of the point.
std::string GeneralText(const DecimalDigits& d, int precision, char decimal) {
    if (d.digits.empty()) {
        return "0";
    }
    const int e = d.exponent;
    const auto size = static_cast<int>(d.digits.size());
    std::string out;
    if (e >= -3 && e <= precision) {
        if (e > 0) {
            for (int i = 0; i < e; ++i) {
                out.push_back(DigitAt(d, i));
            }
            if (size > e) {
                out.push_back(decimal);
                out.append(d.digits, static_cast<std::size_t>(e));
            }
        } else {
            out.push_back('0');
            out.push_back(decimal);
            out.append(static_cast<std::size_t>(-e), '0');
            out += d.digits;
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (size > 1) {
        out.push_back(decimal);
        out.append(d.digits, 1);
    }
    out.push_back('E');
    if (e - 1 < 0) {
        out.push_back('-');
    }
    AppendUnsigned(out, std::abs(e - 1), 1);
    return out;
}

// Pads with zeros to exactly `precision` digits, so 1234 at precision 6 with two exponent digits
// reads 1.23400E+03.
std::string ExponentText(const DecimalDigits& d, int precision, int digits, char decimal) {
    std::string out;
    out.push_back(DigitAt(d, 0));
    out.push_back(decimal);
    for (int i = 1; i < precision; ++i) {
        out.push_back(DigitAt(d, i));
    }
    const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    AppendUnsigned(out, std::abs(exponent), digits >= 1 && digits <= 3 ? digits : 1);
    return out;
}

std::string NumberText(const DecimalDigits& d, int precision, int digits, char decimal, char thousands) {
    const int e = d.exponent;
    // Tested after rounding, since a carry can lengthen the integer part: 999999.7 at precision 6
    // becomes exponent 7 and is shown as 1E6.
    if (e > precision) {
        return GeneralText(d, precision, decimal);
    }
    std::string out;
    if (e <= 0) {
        out.push_back('0');
    } else {
        for (int i = 0; i < e; ++i) {
            // A separator goes where a multiple of three integer digits remains: with e = 7,
            // before indexes 1 and 4, as in 1,234,567.
            if (i > 0 && (e - i) % 3 == 0 && thousands != '\0') {
                out.push_back(thousands);
            }
            out.push_back(DigitAt(d, i));
        }
    }
    const int decimals = digits < 0 || digits > kExpansionDigits ? kExpansionDigits : digits;
    if (decimals > 0) {
        out.push_back(decimal);
        for (int i = 0; i < decimals; ++i) {
            // A negative e gives negative indexes, which read as the zeros after the point: digits
            // 45 with e = -2 give 0.0045.
            out.push_back(DigitAt(d, static_cast<long long>(e) + i));
        }
    }
    return out;
}

} // namespace

long long ShownDigits(FloatFormat format, int precision, int digits, int exponent) {
    const int p = std::clamp(precision, MinShownDigits, MaxShownDigits);
    const bool numberForm =
        format == FloatFormat::Number || format == FloatFormat::Fixed || format == FloatFormat::Currency;
    // For 123.456 with two decimals, 3 + 2 = 5 digits give 123.46; precision 4 would cap it,
    // giving 123.50.
    return numberForm ? std::min<long long>(static_cast<long long>(exponent) + digits, p) : p;
}

std::string LayOutDigits(bool negative, DecimalDigits d, FloatFormat format, int precision, int digits,
                         Separators separators) {
    // The sign comes from the flag alone, so a negative value that rounds to zero keeps its minus.
    std::string out(1, negative ? '-' : ' ');
    const int p = std::clamp(precision, MinShownDigits, MaxShownDigits);
    if (!d.digits.empty()) {
        RoundToDigits(d, ShownDigits(format, precision, digits, d.exponent));
    }
    switch (format) {
    case FloatFormat::Exponent:
        return out + ExponentText(d, p, digits, separators.Decimal);
    case FloatFormat::Number:
    case FloatFormat::Currency:
        return out + NumberText(d, p, digits, separators.Decimal, separators.Thousands);
    case FloatFormat::Fixed:
        return out + NumberText(d, p, digits, separators.Decimal, '\0');
    case FloatFormat::General:
    default:
        return out + GeneralText(d, p, separators.Decimal);
    }
}

} // namespace kovrin
