#pragma once
// Colours chosen so that a text reads on what is behind it, under light and
// dark palettes alike. Contrast is the ratio of relative luminances as WCAG
// defines it (sRGB channels linearised, 0.2126 R + 0.7152 G + 0.0722 B), from
// 1 (the same luminance) to 21 (black on white); a text reads at LeastContrast
// or more.
//
// ReadableOn keeps a wanted colour that reads and otherwise moves its
// lightness (hue and saturation kept) away from the background just far
// enough, so a warning red stays a red and a faded grey stays as faded as it
// may. Either black or white reaches at least 4.58 on any background, so the
// move always ends in a colour that reads.

#include <QColor>

namespace kovrin {

inline constexpr double LeastContrast = 4.5;

double RelativeLuminance(const QColor& color);
// At least 1; the same whichever colour is named first.
double ContrastRatio(const QColor& one, const QColor& other);
bool Reads(const QColor& text, const QColor& back);
QColor ReadableOn(const QColor& wanted, const QColor& back);
// A background meant for a light palette, as it is on a light base and with
// its lightness mirrored on a dark one, so that the palette's own text colour
// keeps reading on it either way.
QColor TintOn(const QColor& tint, const QColor& base);

} // namespace kovrin
