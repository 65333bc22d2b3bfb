/*
 * Keeps the panels' state in a vector and paints from it: a setter stores its value, then repaints
 * the bar or tells screen readers where the change calls for it. PanelRect turns widths into
 * positions, and painting, hit testing and tool tips go by it, so they agree on where a panel
 * stands. Panel numbers start at 0 and are looked up with vector::at, so a number out of range
 * throws std::out_of_range.
 */
#include "ui/adapters/status_panels.h"

#include "ui/adapters/readable_colors.h"
#include "ui/adapters/status_panels_accessible.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>

namespace kovrin {

StatusPanels::StatusPanels(int count, QWidget* parent)
    : QWidget(parent), FPanels(static_cast<std::size_t>(count)) {
    setAutoFillBackground(false);
    // Done before Qt can be asked for this bar's accessible interface, because Qt keeps the first
    // one it makes for an object.
    ProvideStatusPanelsAccessible();
}

void StatusPanels::SetText(int panel, const QString& text) {
    if (At(panel).Text != text) {
        At(panel).Text = text;
        update();
        Announce(panel, QAccessible::ValueChanged);
    }
}

void StatusPanels::SetName(int panel, const QString& name) {
    if (At(panel).Name != name) {
        At(panel).Name = name;
        Announce(panel, QAccessible::NameChanged);
    }
}

// A panel's place in this list is its child number for screen readers: with names on panels 1 and
// 3 the list is {1, 3}, and panel 3 is child 1. Announce counts children by it, so it must stay in
// step with the accessible bar's own numbering.
std::vector<int> StatusPanels::NamedPanels() const {
    std::vector<int> named;
    for (int i = 0; i < Count(); ++i) {
        if (!Panels(i).Name.isEmpty()) {
            named.push_back(i);
        }
    }
    return named;
}

void StatusPanels::Announce(int panel, QAccessible::Event what) {
    if (!QAccessible::isActive()) {
        return;
    }
    const std::vector<int> named = NamedPanels();
    const auto found = std::find(named.begin(), named.end(), panel);
    if (found == named.end()) {
        return;
    }
    const int child = static_cast<int>(found - named.begin());
    if (what == QAccessible::ValueChanged) {
        // Trimmed, to match the value the panel's accessible child returns.
        QAccessibleValueChangeEvent changed(this, Panels(panel).Text.trimmed());
        changed.setChild(child);
        QAccessible::updateAccessibility(&changed);
        // Screen readers on AT-SPI hear of a text's change by its description.
        what = QAccessible::DescriptionChanged;
    }
    QAccessibleEvent event(this, what);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void StatusPanels::SetWidth(int panel, int width) {
    if (At(panel).Width != width) {
        At(panel).Width = width;
        update();
    }
}

void StatusPanels::SetAlignment(int panel, bool rightAligned, bool lowered) {
    At(panel).RightAligned = rightAligned;
    At(panel).Lowered = lowered;
    update();
}

void StatusPanels::SetWarning(int panel, bool warning, const QString& hint) {
    Panel& changed = At(panel);
    if (changed.Warning != warning || changed.Hint != hint) {
        // Compared before Hint is overwritten below. A change of the warning alone alters just the
        // colour, so it is repainted but not announced.
        const bool newHint = changed.Hint != hint;
        changed.Warning = warning;
        changed.Hint = hint;
        update();
        if (newHint) {
            Announce(panel, QAccessible::DescriptionChanged);
        }
    }
}

void StatusPanels::SetStale(int panel, bool stale) {
    if (At(panel).Stale != stale) {
        At(panel).Stale = stale;
        update();
    }
}

QColor StatusPanels::WarningColor() const {
    // A dark red on a light face, a light one on a dark face.
    return ReadableOn(QColor(0xC0, 0x10, 0x10), palette().color(QPalette::Button));
}

void StatusPanels::SetHint(int panel, const QString& hint) {
    if (At(panel).Hint != hint) {
        At(panel).Hint = hint;
        Announce(panel, QAccessible::DescriptionChanged);
    }
}

// Panels pushed off the right end have width 0 and contain no point, so they are never found.
int StatusPanels::PanelAt(const QPoint& point) const {
    for (int i = 0; i < Count(); ++i) {
        if (PanelRect(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

bool StatusPanels::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const int panel = PanelAt(help->pos());
    const QString tip = panel < 0 ? QString() : ToolTip(panel);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // An ignored tool tip event is offered by Qt to the parent widget.
        event->ignore();
        return true;
    }
    // The rectangle makes Qt hide the tip once the mouse leaves this panel.
    QToolTip::showText(help->globalPos(), tip, this, PanelRect(panel));
    return true;
}

QString StatusPanels::ToolTip(int panel) const {
    const Panel& shown = Panels(panel);
    if (!shown.Elided) {
        return shown.Hint;
    }
    const QString whole = shown.Text.trimmed();
    return shown.Hint.isEmpty() ? whole : whole + QLatin1Char('\n') + shown.Hint;
}

// With three panels of width 50, a bar 120 wide gives the last one 20 pixels from 100 on. A bar 80
// wide cuts the second to 30, and the third starts at 80 with width 0.
QRect StatusPanels::PanelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel; ++i) {
        left += Panels(i).Width;
    }
    // Panels that do not fit give way at the right end: cut, or left out.
    left = std::min(left, this->width());
    const int room = this->width() - left;
    const int width = panel == Count() - 1 ? room : std::min(Panels(panel).Width, room);
    return {left, 0, width, height()};
}

void StatusPanels::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.fillRect(rect(), palette().button());
    // A copy of the widths as they were, since OnDrawPanel may change them. PanelRect is asked
    // anew for each panel, so those to the right of a widened one shift within this pass, while
    // what is already painted keeps its old place until the update below. Painting settles once
    // the handler leaves the widths alone.
    const std::vector<Panel> before = FPanels;
    for (int i = 0; i < Count(); ++i) {
        const QRect area = PanelRect(i).adjusted(0, 2, -2, 0);
        // Three pixels are the least that leave one inside the bevel, which takes one on each
        // side.
        if (area.width() < 3 || area.height() < 3) {
            continue;
        }
        if (Panels(i).Lowered) {
            qDrawShadePanel(&canvas, area, palette(), true, 1);
        }
        const QRect inner = area.adjusted(1, 1, -1, -1);
        // Saved and restored around the handler, so that its pen, font or clip does not reach the
        // next panel.
        canvas.save();
        canvas.setClipRect(inner);
        canvas.setFont(font());
        const Panel& shown = Panels(i);
        canvas.setPen(ReadableOn(shown.Stale     ? palette().color(QPalette::Disabled, QPalette::WindowText)
                                 : shown.Warning ? WarningColor()
                                                 : palette().color(QPalette::WindowText),
                                 palette().color(QPalette::Button)));
        canvas.setBackground(palette().button());
        canvas.setBackgroundMode(Qt::OpaqueMode);
        if (OnDrawPanel) {
            OnDrawPanel(canvas, i, inner);
        }
        canvas.restore();
    }
    for (int i = 0; i < Count(); ++i) {
        if (Panels(i).Width != before[static_cast<std::size_t>(i)].Width) {
            update();
            break;
        }
    }
}

} // namespace kovrin
