#pragma once
// The program's pictures, rendered from their SVG sources into raw images at
// build time: the tool-bar and button pictures, the flags, and the program
// icon in the sizes a desktop asks for.

#include <QIcon>

namespace kovrin {

// A picture by its source's name ("bulb", "flag_uk"), with its rendering at
// twice the size for screens of twice the density.
QIcon Picture(const char* name);

// The program icon at 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();

} // namespace kovrin
