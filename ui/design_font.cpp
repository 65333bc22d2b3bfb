/*
 * Builds the named design font, sized in pixels rather than points.
 */
#include "ui/design_font.h"

#include "core/defaults.h"

namespace kovrin {

QFont DesignFont(int pixels) {
    QFont font(QString::fromLatin1(DesignFontFamily));
    font.setPixelSize(pixels);
    return font;
}

} // namespace kovrin
