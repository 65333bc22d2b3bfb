/*
 * Emits Clicked for a left release inside the box; a release dragged outside it counts for
 * nothing.
 */
#include "ui/adapters/click_group_box.h"

#include <QMouseEvent>

namespace kovrin {

void ClickGroupBox::mouseReleaseEvent(QMouseEvent* event) {
    QGroupBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

} // namespace kovrin
