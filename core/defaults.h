#pragma once
// The program's defaults and ranges in one place: the values of a first start
// and the bounds that the settings file, the session, the number boxes, the
// window's layout, the grid font and the number forms all bring values into.
// Every reader takes them from here, so no two of them can disagree. Plain
// constants, no code: any layer may include this.

#include <cstdint>

namespace kovrin {

// The order N of the system: the row-count box's range and its first value.
inline constexpr int MinOrder = 2;
inline constexpr int MaxOrder = 25;
inline constexpr int DefaultOrder = 3;

// The precision box: significant digits asked for, and its first value.
inline constexpr int MinPrecision = 2; // no form shows fewer significant digits
inline constexpr int MaxPrecision = 18;
inline constexpr int DefaultPrecision = 6;

// The digits box at design and as the settings file first holds it; the
// box's range until the display mode sets its own.
inline constexpr int DesignMinDigits = 1;
inline constexpr int DesignMaxDigits = 18;
inline constexpr int DefaultDigits = 4;
// The digits box per display mode: decimals in Fixed Point, least exponent
// digits otherwise; each mode's value after a reset.
inline constexpr int MinFixedPointDigits = 0;
inline constexpr int MaxFixedPointDigits = 18;
inline constexpr int DefaultFixedPointDigits = 4;
inline constexpr int MinExponentDigits = 1;
inline constexpr int MaxExponentDigits = 3;
inline constexpr int DefaultExponentDigits = 2;

// Significant digits a number form shows, whatever precision is asked for:
// the 80-bit value is expanded to MaxShownDigits before it is cut.
inline constexpr int MinShownDigits = 2;
inline constexpr int MaxShownDigits = 18;

// The main window's outer size at a first start, frame included; its
// minimum size is MinWindowWidth x DesignHeight.
inline constexpr int DesignWidth = 807;
inline constexpr int DesignHeight = 388;
inline constexpr int MinWindowWidth = 600;

// The input panel's height at a first start, also the least height it and
// the results below it keep, and the least width the coefficients keep
// beside the constants.
inline constexpr int DesignInputHeight = 144;
inline constexpr int MinPaneSize = 144;
// The least width of the constants' and the solution's panes.
inline constexpr int MinVectorPaneWidth = 120;

// The grid font at a first start: asked for by name, so that the system's
// substitute stands in where it is missing; 13 pixels high, 10 points on a
// screen of 96 dots per inch.
inline constexpr const char* DefaultFontFamily = "Courier";
inline constexpr int DefaultFontPixels = 13;
inline constexpr int32_t DefaultFontPoints = 10;
// The interface's font (menus excepted), asked for by name so that the
// system's substitute stands in where it is missing.
inline constexpr const char* DesignFontFamily = "MS Sans Serif";

// A platform colour number: red in the low byte, then green and blue. Navy.
inline constexpr int32_t NavyColor = 0x80 << 16;
inline constexpr int32_t DefaultFontColor = NavyColor;

} // namespace kovrin
