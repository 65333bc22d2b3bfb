/*
 * Turns a drag of the bar into a fixed width or height for the target. The press stores the
 * starting point and size, each move gets a bounded size from SizeAt and shifts only the rubber
 * band line, and the release applies the size and emits Moved. Sizes are measured from the press,
 * not from the previous move, so the bar stays in step with the mouse after it has run past a
 * bound.
 */
#include "ui/adapters/pane_splitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace kovrin {

PaneSplitter::PaneSplitter(Qt::Orientation orientation, int extent, int minSize, QWidget* target,
                           QWidget* parent)
    : QWidget(parent), FOrientation(orientation), FMinSize(minSize), FTarget(target) {
    if (orientation == Qt::Vertical) {
        setFixedWidth(extent);
        setCursor(Qt::SplitHCursor);
    } else {
        setFixedHeight(extent);
        setCursor(Qt::SplitVCursor);
    }
}

// The minimum is read because setFixedWidth and setFixedHeight store the size there at once,
// before any layout runs.
int PaneSplitter::TargetSize() const {
    return FOrientation == Qt::Vertical ? FTarget->minimumWidth() : FTarget->minimumHeight();
}

// With 200 at the press, dragging a vertical bar 30 pixels left asks for 230. In a parent 600
// wide, with a bar of 4 and a minimum of 100, the cap is 496. The minimum is applied last, so it
// wins when the parent is too small for both bounds.
int PaneSplitter::SizeAt(const QPoint& globalPos) const {
    const QPoint moved = globalPos - FPressPos;
    // A right-aligned target grows when the bar moves left; a top-aligned one when it moves down.
    const int size = FOrientation == Qt::Vertical ? FPressSize - moved.x() : FPressSize + moved.y();
    const QWidget* area = parentWidget();
    const int parentExtent = FOrientation == Qt::Vertical ? area->width() : area->height();
    const int ownExtent = FOrientation == Qt::Vertical ? width() : height();
    const int maxSize = parentExtent - ownExtent - FMinSize;
    return std::max(FMinSize, std::min(size, maxSize));
}

void PaneSplitter::ShowLine(int size) {
    if (!FLine) {
        FLine = new QRubberBand(QRubberBand::Line, parentWidget());
    }
    const QWidget* area = parentWidget();
    const int shift = size - FPressSize;
    if (FOrientation == Qt::Vertical) {
        FLine->setGeometry(x() - shift, 0, width(), area->height());
    } else {
        FLine->setGeometry(0, y() + shift, area->width(), height());
    }
    FLine->show();
}

void PaneSplitter::paintEvent(QPaintEvent*) {
    // A raised bar with the style's own grip on it: many styles draw a
    // splitter's handle as a few faint dots, which on a thin bar between two
    // framed panes do not read as a bar that can be taken.
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    QStyleOption option;
    option.initFrom(this);
    // The flag describes the splitter, not the bar: panes side by side have an upright bar between
    // them.
    if (FOrientation == Qt::Vertical) {
        option.state |= QStyle::State_Horizontal;
    }
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

void PaneSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    FPressPos = event->globalPosition().toPoint();
    FPressSize = TargetSize();
    FNewSize = FPressSize;
    ShowLine(FNewSize);
}

void PaneSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    FNewSize = SizeAt(event->globalPosition().toPoint());
    ShowLine(FNewSize);
}

void PaneSplitter::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    FNewSize = SizeAt(event->globalPosition().toPoint());
    if (FLine) {
        FLine->hide();
    }
    if (FOrientation == Qt::Vertical) {
        FTarget->setFixedWidth(FNewSize);
    } else {
        FTarget->setFixedHeight(FNewSize);
    }
    emit Moved();
}

} // namespace kovrin
