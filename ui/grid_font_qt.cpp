#include "ui/grid_font_qt.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace kovrin {

namespace {

// The face the system's fixed font resolves to, in the size and style the
// grids ask for, so that the face matched here is the one they then draw
// with rather than a second one loaded at the system font's own size. The
// face, not its alias ("monospace"), which the font dialog would not find in
// its list.
QString FixedFace(QFont font) {
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    return QFontInfo(font).family();
}

} // namespace

QFont ToQFont(const GridFont& font) {
    const QString name = QString::fromStdString(font.Family);
    QFont result(name);
    if (font.PointSize > 0) {
        result.setPointSizeF(font.PointSize);
    } else {
        result.setPixelSize(font.PixelSize);
    }
    result.setWeight(static_cast<QFont::Weight>(font.Weight));
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    // The system's own substitute for a missing face may be proportional,
    // which would put the grids' digits out of line.
    if (!QFontDatabase::hasFamily(name)) {
        result.setFamilies({FixedFace(result)});
    }
    return result;
}

GridFont FromQFont(const QFont& font) {
    GridFont result;
    result.Family = font.family().toStdString();
    result.PointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 0;
    result.PixelSize = font.pixelSize() > 0 ? font.pixelSize() : 0;
    result.Weight = font.weight();
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    return result;
}

QColor ToQColor(int32_t number) {
    return QColor(number & 0xFF, number >> 8 & 0xFF, number >> 16 & 0xFF);
}

int32_t ColorNumber(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

} // namespace kovrin
