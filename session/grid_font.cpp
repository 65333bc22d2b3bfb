/*
 * Gives the font's size in whole points and sets it from a signed number.
 */
#include "session/grid_font.h"

#include <cmath>

namespace kovrin {

namespace {
constexpr double PointsPerInch = 72.0;
}

int32_t FontPoints(const GridFont& font, int dotsPerInch) {
    if (font.PointSize > 0)
        return static_cast<int32_t>(std::lround(font.PointSize));
    // 16 pixels at 96 dots per inch give 16 * 72 / 96 = 12 points.
    return static_cast<int32_t>(std::lround(font.PixelSize * PointsPerInch / dotsPerInch));
}

void SetFontSize(GridFont& font, int32_t size) {
    if (size > 0) {
        font.PointSize = size;
    } else if (size < 0) {
        // FontPoints prefers a positive PointSize, so it must be cleared for the pixels to count.
        font.PointSize = 0;
        font.PixelSize = -size;
    }
}

} // namespace kovrin
