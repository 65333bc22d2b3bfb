#pragma once
// The session's plain grid font and colour number as Qt's font and colour,
// and back. Both ways keep family, size, weight, italic, underline and
// strike-out; the colour number keeps red in its low byte.

#include "session/grid_font.h"

#include <QColor>
#include <QFont>

namespace kovrin {

QFont ToQFont(const GridFont& font);
GridFont FromQFont(const QFont& font);
QColor ToQColor(int32_t number);
int32_t ColorNumber(const QColor& color);

} // namespace kovrin
