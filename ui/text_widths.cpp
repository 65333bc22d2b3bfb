#include "ui/text_widths.h"

#include <QFontMetricsF>

#include <cmath>

namespace kovrin {

namespace {

constexpr char16_t NumberCharacters[] = u" +-.,0123456789E";

int Units(qreal width) {
    return static_cast<int>(std::lround(width * 64));
}

} // namespace

TextWidths::TextWidths(const QFont& font) : FFont(font), FMetrics(font) {
    FAdvances.fill(-1);
    const QFontMetricsF exact(font);
    for (const char16_t c : NumberCharacters) {
        if (c != 0) {
            FAdvances[c] = Units(exact.horizontalAdvance(QString(QChar(c))));
        }
    }
    FAdditive = true;
    for (const char16_t a : NumberCharacters) {
        for (const char16_t b : NumberCharacters) {
            if (a == 0 || b == 0) {
                continue;
            }
            const QChar pair[] = {QChar(a), QChar(b)};
            const QString text(pair, 2);
            if (Units(exact.horizontalAdvance(text)) != FAdvances[a] + FAdvances[b]) {
                FAdditive = false;
                return;
            }
        }
    }
}

int TextWidths::Width(const QString& text) const {
    if (!FAdditive) {
        return FMetrics.horizontalAdvance(text);
    }
    int units = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= Slots || FAdvances[code] < 0) {
            return FMetrics.horizontalAdvance(text);
        }
        units += FAdvances[code];
    }
    // Qt rounds the summed advance to the nearest pixel, halves up.
    return (units + 32) >> 6;
}

} // namespace kovrin
