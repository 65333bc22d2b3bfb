#pragma once
// A thin bar between two aligned controls that the user drags to resize the
// control on its far side (Target), which takes a fixed width or height.
// Hand-made: QSplitter never makes a pane smaller than the pane's minimum
// size, while the layout limits leave the input panel below its lower bound
// where the bounds cross (the upper one wins), and its drag stops at the
// panes' own limits, while this bar drags within MinSize and the layout
// limits then bound the size it left.
//
// While dragging, a line shows the new position; the size stays between
// MinSize and the parent's extent less the splitter's extent and MinSize, so
// both the resized control and the filling one keep at least MinSize pixels.
// The target takes its size when the button is released, then Moved is emitted.
// The bar is drawn raised, with the style's splitter grip on it.

#include <QWidget>

class QRubberBand;

namespace kovrin {

class PaneSplitter : public QWidget {
    Q_OBJECT
public:
    // Vertical: a bar that moves left and right and resizes the width of a
    // control aligned to the right; Horizontal: a bar that moves up and down
    // and resizes the height of a control aligned to the top.
    PaneSplitter(Qt::Orientation orientation, int extent, int minSize, QWidget* target, QWidget* parent);

    int MinSize() const { return FMinSize; }

signals:
    void Moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int TargetSize() const;
    int SizeAt(const QPoint& globalPos) const;
    void ShowLine(int size);

    Qt::Orientation FOrientation;
    int FMinSize;
    QWidget* FTarget;
    QRubberBand* FLine = nullptr;
    QPoint FPressPos;
    int FPressSize = 0;
    int FNewSize = 0;
};

} // namespace kovrin
