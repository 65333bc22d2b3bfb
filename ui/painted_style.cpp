/*
 * Paints two pictures itself when the wrapped style is Fusion and leaves the rest to that style.
 * The constructor settles once whether it is Fusion, and both overrides test that flag first. The
 * extension arrow is drawn by one helper at two densities into an icon; the group-box frame goes
 * straight onto the caller's painter.
 */
#include "ui/painted_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <QStyleOption>

#include <algorithm>

namespace kovrin {

namespace {

// A double chevron pointing right (or down) in the given colour.
QPixmap Chevrons(int size, qreal ratio, bool down, const QColor& color) {
    QPixmap picture(static_cast<int>(size * ratio), static_cast<int>(size * ratio));
    // From here the painter works in logical units: at size 16 and ratio 2 the pixmap has 32 by 32
    // pixels, yet the coordinates below still run to 16.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, size / 10.0));
    if (down) {
        // Together these send (x, y) to (size - y, x): at size 16 the first tip, (7.2, 8), lands
        // on (8, 7.2), so the path points down and stays inside the picture.
        painter.translate(size, 0);
        painter.rotate(90);
    }
    const qreal s = size;
    for (const qreal left : {s * 0.25, s * 0.5}) {
        QPainterPath chevron;
        chevron.moveTo(left, s * 0.3);
        chevron.lineTo(left + s * 0.2, s * 0.5);
        chevron.lineTo(left, s * 0.7);
        painter.drawPath(chevron);
    }
    return picture;
}

} // namespace

PaintedStyle::PaintedStyle(QStyle* base)
    : QProxyStyle(base),
      FFusion(base && base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

QIcon PaintedStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (!FFusion ||
        (picture != SP_ToolBarHorizontalExtensionButton && picture != SP_ToolBarVerticalExtensionButton)) {
        return QProxyStyle::standardIcon(picture, option, widget);
    }
    const bool down = picture == SP_ToolBarVerticalExtensionButton;
    const QColor color = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    QIcon icon;
    icon.addPixmap(Chevrons(16, 1, down, color));
    icon.addPixmap(Chevrons(16, 2, down, color));
    return icon;
}

void PaintedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (!FFusion || element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As Fusion places it: below the title, when there is one.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // An indicator of 14 and a font 17 high start the frame 21 pixels down; without a QGroupBox to
    // ask, a title is assumed.
    const int titled =
        std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    const int top = box && !box->isCheckable() && box->title().isEmpty() ? 4 : titled + 4;
    // Drawn in whole pixels: an antialiased rounded rectangle filled over a
    // whole panel costs the start more than all of the panel's other paint.
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    const int left = frame.left();
    const int right = frame.right();
    const int upper = frame.top();
    const int lower = frame.bottom();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(frame.adjusted(1, 1, -1, -1), option->palette.window().color().darker(104));
    painter->setPen(option->palette.window().color().darker(124));
    painter->drawLine(left + 2, upper, right - 2, upper);
    painter->drawLine(left + 2, lower, right - 2, lower);
    painter->drawLine(left, upper + 2, left, lower - 2);
    painter->drawLine(right, upper + 2, right, lower - 2);
    // The edges stop two pixels short of each corner, and one point set diagonally inside joins
    // them, which rounds it. The points come after the fill, which covers the same pixels.
    painter->drawPoints(QPolygon(
        {{left + 1, upper + 1}, {right - 1, upper + 1}, {left + 1, lower - 1}, {right - 1, lower - 1}}));
    painter->restore();
}

} // namespace kovrin
