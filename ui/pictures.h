#pragma once
// The program's pictures, rendered from their SVG sources into PNG files at
// build time: the tool-bar and button pictures, the flags, and the program
// icon in the sizes a desktop asks for.

#include <QIcon>

namespace kovrin {

// A picture by its source's name ("bulb", "flag_uk"); for the current
// device pixel ratio Qt picks up the "@2x" rendering beside it.
QIcon Picture(const char* name);

// The program icon at 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();

} // namespace kovrin
