#pragma once
// The width of a text in one font, as QFontMetrics::horizontalAdvance gives
// it, from a cache of character advances where that gives exactly the same.
//
// The cache holds the advances of the characters numbers are written with
// (digits, signs, separators, "E", blank) in 1/64 pixel, the unit Qt's text
// layout sums in, and rounds the sum as Qt does. It is used only when every
// pair of these characters measures as the sum of its two advances (no
// kerning, no shaping between them); otherwise, and for a text with any other
// character, the width comes from QFontMetrics itself.

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <array>

namespace kovrin {

class TextWidths {
public:
    explicit TextWidths(const QFont& font);

    const QFont& Font() const { return FFont; }
    // True when the cache serves the number characters.
    bool Additive() const { return FAdditive; }
    int Width(const QString& text) const;
    int Height() const { return FMetrics.height(); }

private:
    static constexpr int Slots = 128;
    QFont FFont;
    QFontMetrics FMetrics;
    // Advance in 1/64 pixel by character; -1 for characters not cached.
    std::array<int, Slots> FAdvances;
    bool FAdditive = false;
};

} // namespace kovrin
