#pragma once
// The session's plain grid font and colour number as Qt's font and colour,
// and back. Both ways keep size, weight, italic, underline and strike-out,
// and the family when it is installed; a family that is not installed
// becomes the system's fixed-pitch face, so the grids keep
// their digits in line and the font dialog opens on the face really shown.
// The colour number keeps red in its low byte. Needs a QGuiApplication.

#include "session/grid_font.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

namespace kovrin {

QFont ToQFont(const GridFont& font);
GridFont FromQFont(const QFont& font);
QColor ToQColor(int32_t number);
int32_t ColorNumber(const QColor& color);

} // namespace kovrin
