#include "ui/text_widths.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <cmath>
#include <iterator>
#include <string_view>

namespace kovrin {

namespace {

constexpr char16_t NumberCharacters[] = u" +-.,0123456789E";

int Units(qreal width) {
    return static_cast<int>(std::lround(width * 64));
}

} // namespace

TextWidths::TextWidths(const QFont& font) : FFont(font), FMetrics(font) {}

bool TextWidths::Additive() const {
    MakeCache();
    return FAdditive;
}

void TextWidths::MakeCache() const {
    if (FCached) {
        return;
    }
    FCached = true;
    FAdvances.fill(-1);
    const QFontMetricsF exact(FFont);
    for (const char16_t c : NumberCharacters) {
        if (c != 0) {
            FAdvances[c] = Units(exact.horizontalAdvance(QString(QChar(c))));
        }
    }
    FAdditive = EveryPairAdds();
}

// One layout of a text in which every ordered pair of the number characters
// stands side by side (a de Bruijn sequence: each Lyndon word of one or two
// characters in order, and the first character again), instead of one per
// pair: a shaping costs about as much as the text it shapes is short. A pair
// adds when the left glyph's advance beside the right one is its advance
// alone; a ligature shows as fewer glyphs than characters.
bool TextWidths::EveryPairAdds() const {
    const std::u16string_view characters(NumberCharacters, std::size(NumberCharacters) - 1);
    QString text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        text += QChar(characters[i]);
        for (std::size_t j = i + 1; j < characters.size(); ++j) {
            text += QChar(characters[i]);
            text += QChar(characters[j]);
        }
    }
    text += QChar(characters.front());
    QTextLayout layout(text, FFont);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) {
        return false;
    }
    const QList<QPointF> places = runs.front().positions();
    if (places.size() != text.size()) {
        return false;
    }
    for (qsizetype i = 0; i + 1 < places.size(); ++i) {
        if (Units(places[i + 1].x() - places[i].x()) != FAdvances[text[i].unicode()]) {
            return false;
        }
    }
    return true;
}

int TextWidths::Width(const QString& text) const {
    if (!FCached && ++FMeasured <= DirectMeasures) {
        return FMetrics.horizontalAdvance(text);
    }
    MakeCache();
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
