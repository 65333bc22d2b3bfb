#include "ui/adapters/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace kovrin {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool DarkBackground(const QColor& back) {
    return ContrastRatio(back, Qt::white) > ContrastRatio(back, Qt::black);
}

QColor WithLightness(const QColor& color, double lightness) {
    QColor hsl = color.toHsl();
    return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(lightness));
}

} // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool Reads(const QColor& text, const QColor& back) {
    return ContrastRatio(text, back) >= LeastContrast;
}

QColor ReadableOn(const QColor& wanted, const QColor& back) {
    if (Reads(wanted, back)) {
        return wanted;
    }
    // Luminance grows with HSL lightness, so the colours that read on the way
    // to the far end form one stretch: halving finds where it begins.
    double from = wanted.toHsl().lightnessF();
    double to = DarkBackground(back) ? 1.0 : 0.0;
    for (int step = 0; step < 24; ++step) {
        const double middle = (from + to) / 2;
        if (Reads(WithLightness(wanted, middle), back)) {
            to = middle;
        } else {
            from = middle;
        }
    }
    // The far end (black or white) always reads, and each colour is judged
    // as it will be drawn, in whole channels.
    return WithLightness(wanted, to).toRgb();
}

QColor TintOn(const QColor& tint, const QColor& base) {
    if (!DarkBackground(base)) {
        return tint;
    }
    return WithLightness(tint, 1.0 - tint.toHsl().lightnessF()).toRgb();
}

} // namespace kovrin
