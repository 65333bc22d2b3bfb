#pragma once
// The width of a text in one font, as QFontMetrics::horizontalAdvance gives
// it, from a cache of character advances where that gives exactly the same.
//
// The cache holds the advances of the characters numbers are written with
// (digits, signs, separators, "E", blank) in 1/64 pixel, the unit Qt's text
// layout sums in, and rounds the sum as Qt does. It is used only when every
// pair of these characters measures as the sum of its two advances (no
// kerning, no shaping between them); otherwise, and for a text with any other
// character, the width comes from QFontMetrics itself. Making the cache costs
// about as much as measuring DirectMeasures texts, so the first that many
// are measured directly: a small system is sized without it.

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <array>

namespace kovrin {

class TextWidths {
public:
    static constexpr int DirectMeasures = 64;

    explicit TextWidths(const QFont& font);

    const QFont& Font() const { return FFont; }
    // True when the cache serves the number characters (making it now).
    bool Additive() const;
    int Width(const QString& text) const;
    int Height() const { return FMetrics.height(); }

private:
    static constexpr int Slots = 128;
    void MakeCache() const;
    bool EveryPairAdds() const;

    QFont FFont;
    QFontMetrics FMetrics;
    // The cache, made at the first need: advance in 1/64 pixel by character,
    // -1 for characters not cached.
    mutable std::array<int, Slots> FAdvances;
    mutable bool FCached = false;
    mutable bool FAdditive = false;
    mutable int FMeasured = 0;
};

} // namespace kovrin
