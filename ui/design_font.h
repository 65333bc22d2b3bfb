#pragma once
// The interface's design font at a pixel size: asked for by name
// (DesignFontFamily), so that the system's nearest face stands in for it
// where it is missing. Never throws.

#include <QFont>

namespace kovrin {

QFont DesignFont(int pixels);

} // namespace kovrin
