/*
 * Puts texts, names and marks into the panels of StatusPanels and draws their text itself, through
 * the OnDrawPanel callback set in the constructor. Show and DrawPanel only widen a panel; Fit
 * alone can narrow one or change the bar's height, so it has to run again after a change of labels
 * or font.
 */
#include "ui/status_line.h"

#include "ui/design_font.h"

#include <QFontMetrics>
#include <QPainter>

namespace kovrin {

namespace {

int Max(int a, int b) {
    return b < a ? a : b;
}

QFont BarFont() {
    return DesignFont(13);
}

} // namespace

StatusLine::StatusLine(QWidget* parent) : StatusPanels(PanelCount, parent) {
    setObjectName(QStringLiteral("StatusBar"));
    setFont(BarFont());
    setFixedHeight(19);
    for (const int label : {PanelDeterminantLabel, PanelConditionLabel, PanelFileLabel}) {
        SetAlignment(label, true, false);
    }
    OnDrawPanel = [this](QPainter& canvas, int panel, const QRect& area) { DrawPanel(canvas, panel, area); };
}

void StatusLine::SetLabels(const QString& determinant, const QString& condition, const QString& file) {
    SetText(PanelDeterminantLabel, determinant);
    SetText(PanelConditionLabel, condition);
    SetText(PanelFileLabel, file);
}

void StatusLine::SetNames(const QString& determinant, const QString& condition, const QString& file,
                          const QString& source) {
    SetName(PanelDeterminant, determinant);
    SetName(PanelCondition, condition);
    SetName(PanelFileName, file);
    SetName(PanelSource, source);
}

void StatusLine::MarkDeterminantStale(bool stale, const QString& hint) {
    SetStale(PanelDeterminant, stale);
    // Clearing the mark clears the hint too, so a fresh value keeps no old explanation.
    SetHint(PanelDeterminant, stale ? hint : QString());
}

void StatusLine::Show(int panel, const QString& text) {
    SetText(panel, text);
    // A text 60 pixels wide needs 70: a panel of 50 grows to 70, one of 90 stays.
    const int width = QFontMetrics(font()).horizontalAdvance(text) + 10;
    if (Panels(panel).Width < width) {
        SetWidth(panel, width);
    }
}

void StatusLine::ShowCondition(const QString& text, bool warning, bool stale, const QString& hint) {
    Show(PanelCondition, text);
    SetWarning(PanelCondition, warning, hint);
    SetStale(PanelCondition, stale);
}

void StatusLine::DrawPanel(QPainter& canvas, int panel, const QRect& area) {
    const Panel& shown = Panels(panel);
    const int width = canvas.fontMetrics().horizontalAdvance(shown.Text);
    // Repeats the test of Show with the painter's own metrics, which may differ from those of
    // font().
    if (shown.Width < width + 10) {
        SetWidth(panel, width + 10);
    }
    // The room left at the bar's right end may be less than the panel's width.
    const bool cut = width > area.width();
    SetElided(panel, cut);
    const QString text =
        cut ? canvas.fontMetrics().elidedText(shown.Text, Qt::ElideRight, area.width()) : shown.Text;
    const int drawn = cut ? area.width() : width;
    // QRect::right() is left + width - 1, hence the + 1: in an area from 100 to 149 a
    // right-aligned text of 30 starts at 120. A cut text starts at the area's left either way.
    const int left = shown.RightAligned ? area.right() + 1 - drawn : area.left();
    canvas.drawText(QRect(left, area.top(), drawn, area.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

void StatusLine::Fit() {
    const QFontMetrics metrics(font());
    // With a text height of 15 the bar becomes 21 high; with 12 it stays at 19, as 18 is less.
    int s = 19;
    for (int p = 0; p < Count(); ++p) {
        SetWidth(p, Max(50, metrics.horizontalAdvance(Panels(p).Text) + 10));
        s = Max(s, metrics.height() + 6);
    }
    setFixedHeight(s);
}

} // namespace kovrin
