#pragma once
// The application's style with the two pictures that Fusion reads from files
// painted instead: the arrow of a menu or tool bar too narrow for its items,
// and the frame of a group box. Fusion loads them through an image reader
// that must first find out their format, which loads every image plugin (and
// Qt SVG and libjpeg with them) while the window is first built and painted;
// painted here, the start-up needs none of them. Other styles, and every
// other element, are drawn by the style wrapped.
//
// Never throws except std::bad_alloc.

#include <QProxyStyle>

namespace kovrin {

class PaintedStyle : public QProxyStyle {
    Q_OBJECT
public:
    // base: the style to wrap (the proxy takes it over).
    explicit PaintedStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool FFusion;
};

} // namespace kovrin
