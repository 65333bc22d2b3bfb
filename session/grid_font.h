#pragma once
// The grid font as plain values, so that the session needs no GUI library:
// the window turns it into its own font type.
//
// PointSize > 0 gives the size in points; otherwise PixelSize gives the
// character height in pixels. Weight follows the usual 100..900 scale
// (400 normal, 700 bold).

#include "core/defaults.h"

#include <cstdint>
#include <string>

namespace kovrin {

struct GridFont {
    std::string Family = DefaultFontFamily;
    double PointSize = 0;
    int PixelSize = DefaultFontPixels;
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool Bold() const { return Weight > 500; }
    bool operator==(const GridFont&) const = default;
};

// The whole points the settings file keeps for the font, at the screen's
// dots per inch when the font is held in pixels.
int32_t FontPoints(const GridFont& font, int dotsPerInch);

// The settings file's size: a positive number is points, a negative one a
// character height in pixels; zero keeps the size.
void SetFontSize(GridFont& font, int32_t size);

} // namespace kovrin
