#pragma once
// A group box that reports a click on its own area: on its frame or caption,
// or inside it beside its child controls, which take their own clicks.
// Hand-made: QGroupBox reports clicks only when it is checkable.

#include <QGroupBox>

namespace kovrin {

class ClickGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kovrin
