#pragma once
// The window's status bar: the determinant, the condition number, the data
// file's name and which results are shown, each value after its label.
//
// Labels are right-aligned without a frame, values left-aligned in a sunken
// one; the file name reaches to the right end of the bar. A panel that is
// drawn wider than its text plus 10 pixels keeps its width; a narrower one
// grows to it when its text is set and while drawn, and Fit sets every panel to its text (at least
// 50 pixels) and the bar's height to the text's plus 6 (at least 19). A text
// that the bar has no room for is cut with an ellipsis and given whole as the
// panel's tool tip. The
// condition number shows its warning in the warning colour, with its hint as
// the tool tip; a stale value is drawn in the disabled colour.

#include "ui/adapters/status_panels.h"

namespace kovrin {

class StatusLine : public StatusPanels {
    Q_OBJECT
public:
    // The panels, left to right.
    enum Index : int {
        PanelDeterminantLabel,
        PanelDeterminant,
        PanelConditionLabel,
        PanelCondition,
        PanelFileLabel,
        PanelFileName,
        PanelSource, // which results are shown: exact, being computed or rounded
        PanelCount
    };

    explicit StatusLine(QWidget* parent = nullptr);

    void SetLabels(const QString& determinant, const QString& condition, const QString& file);
    // What screen readers call the values: the determinant, the condition
    // number, the file and which results are shown.
    void SetNames(const QString& determinant, const QString& condition, const QString& file,
                  const QString& source);
    void ShowDeterminant(const QString& text) { Show(PanelDeterminant, text); }
    // A stale determinant is drawn in the disabled colour with the hint as tool tip.
    void MarkDeterminantStale(bool stale, const QString& hint);
    void ShowCondition(const QString& text, bool warning, bool stale, const QString& hint);
    void ShowFileName(const QString& name) { Show(PanelFileName, name); }
    void ShowSource(const QString& text) { Show(PanelSource, text); }
    const QString& Determinant() const { return Panels(PanelDeterminant).Text; }

    // Every panel as wide as its text plus 10 pixels, at least 50; the bar as
    // high as the text plus 6, at least 19.
    void Fit();

private:
    // A new text widens its panel to it at once, so that no part of the old
    // width cuts it into what reads as another number.
    void Show(int panel, const QString& text);
    void DrawPanel(QPainter& canvas, int panel, const QRect& area);
};

} // namespace kovrin
